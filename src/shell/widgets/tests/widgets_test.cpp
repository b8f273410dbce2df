// The toolkit rules the pages rely on, one table per rule.
#include "shell/aplicacao.hpp"
#include "shell/estilo.hpp"
#include "shell/widgets/botao.hpp"
#include "shell/widgets/encaixe.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/escolhas.hpp"
#include "shell/widgets/lista.hpp"
#include "shell/widgets/moldura_rotulo.hpp"
#include "shell/widgets/posicionamento.hpp"
#include "shell/widgets/rotulos.hpp"
#include "shell/widgets/texto.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>
#include <limits>
#include <memory>

using namespace widgets;

// Most behaviours are driven by a data table. Each test builds its own widgets on the stack, so
// nothing carries over from one row to the next.
class WidgetsTest : public QObject {
    Q_OBJECT

    static void roda(QWidget* w, int delta, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The wheel event goes to the widget's centre with a vertical angle delta, where 120 is
        // one notch. sendEvent delivers it at once, so a test can check the scroll right after the
        // call.
        const QPointF p(w->width() / 2.0, w->height() / 2.0);
        // The pixel delta is empty, so a receiver can only go by the angle delta.
        QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

    // Typing that includes non-ASCII letters (QTest::keyClicks only takes ASCII).
    static void digitar(QWidget* w, const QString& texto)
    {
        // Each character is sent as a click of Key_A carrying that character as its text. A line
        // edit inserts the text it carries, so the key code does not matter.
        for (QChar c : texto)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_A, QString(c), Qt::NoModifier);
    }

private slots:
    void initTestCase()
    {
        shell::prepararAplicacao();
        // This runs once before every test. Later checks that a widget is not bold rely on the
        // default font here being bold.
        estilo::aplicarFontePadrao();  // bold Arial everywhere unless a widget keeps its own
    }

    // ---- placement -----------------------------------------------------------------
    void colocacao_data()
    {
        // A value of -1 in relw, relh, w or h means "leave unset", so that field of Colocacao
        // keeps its default.
        QTest::addColumn<int>("borda");
        QTest::addColumn<int>("area");
        QTest::addColumn<double>("relx");
        QTest::addColumn<double>("rely");
        QTest::addColumn<double>("relw");
        QTest::addColumn<double>("relh");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QRect>("esperado");
        // parent 1000 x 500; borda = its contents margins on every side
        QTest::newRow("relative whole") << 0 << 1 << 0.1 << 0.2 << 0.5 << 0.25 << 0 << 0 << -1 << -1
                                        << QRect(100, 100, 500, 125);
        // 33.3 gives a left edge of 33 and 66.6 a right edge of 67, so the width is 34. The edges
        // are rounded, not the width, which would round to 33.
        QTest::newRow("edges rounded") << 0 << 1 << 0.0333 << 0.0 << 0.0333 << 0.0 << 0 << 0 << -1 << 25
                                       << QRect(33, 0, 34, 25);  // 33.3 -> 33, 66.6 -> 67
        // The relative width gives 0.072 x 1000 = 72. The height is fixed at 25 while the relative
        // height stays unset.
        QTest::newRow("rel width + fixed height") << 0 << 1 << 0.5 << 0.5 << 0.072 << -1.0 << 0 << 0 << -1 << 25
                                                  << QRect(500, 250, 72, 25);
        // The x offset adds to the relative position: 0.5 x 1000 - 10 = 490. The fixed size is
        // used as given.
        QTest::newRow("fixed size and offset") << 0 << 1 << 0.5 << 0.0 << -1.0 << -1.0 << -10 << 5 << 40 << 30
                                               << QRect(490, 5, 40, 30);
        // The inside area leaves out the 4-pixel margins on each side: 1000 - 8 = 992 and 500 - 8
        // = 492.
        QTest::newRow("inside area") << 4 << 0 << 0.0 << 0.0 << 1.0 << 1.0 << 0 << 0 << -1 << -1
                                     << QRect(4, 4, 992, 492);
        QTest::newRow("whole area ignores border") << 4 << 1 << 0.0 << 0.0 << 1.0 << 1.0 << 0 << 0 << -1 << -1
                                                   << QRect(0, 0, 1000, 500);
        // Inside half: x = 4 + 0.5 x 992 = 500 and y = 4 + 0.5 x 492 = 250. The far edge stays at
        // the inside edge, so the width is 996 - 500 = 496.
        QTest::newRow("inside half") << 4 << 0 << 0.5 << 0.5 << 0.5 << 0.5 << 0 << 0 << -1 << -1
                                     << QRect(500, 250, 496, 246);
        // A relative size of zero still leaves a 1x1 widget at the relative point.
        QTest::newRow("zero size keeps one pixel") << 0 << 1 << 0.2 << 0.2 << 0.0 << 0.0 << 0 << 0 << -1 << -1
                                                   << QRect(200, 100, 1, 1);
        // Negative positions and overhangs are kept as computed: x = -0.1 x 1000 = -100. The
        // bottom reaches 450 + 100, past the parent's 500.
        QTest::newRow("overhang negative") << 0 << 1 << -0.1 << 0.9 << 0.3 << 0.2 << 0 << 0 << -1 << -1
                                           << QRect(-100, 450, 300, 100);
    }

    void colocacao()
    {
        QFETCH(int, borda);
        QFETCH(int, area);
        QFETCH(double, relx);
        QFETCH(double, rely);
        QFETCH(double, relw);
        QFETCH(double, relh);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QRect, esperado);
        QWidget pai;
        pai.setFixedSize(1000, 500);
        pai.setContentsMargins(borda, borda, borda, borda);
        auto* filho = new QWidget(&pai);
        Colocacao c;
        c.relx = relx;
        c.rely = rely;
        if (relw >= 0)
            c.relwidth = relw;
        if (relh >= 0)
            c.relheight = relh;
        c.x = x;
        c.y = y;
        if (w >= 0)
            c.width = w;
        if (h >= 0)
            c.height = h;
        c.area = area == 0 ? Area::Interna : Area::Inteira;
        // The parent is never shown and no events run, so colocar must set the geometry at once.
        colocar(filho, c);
        QCOMPARE(filho->geometry(), esperado);
    }

    void colocacaoVizinhosTocamESeguemPai()
    {
        QWidget pai;
        // 301 = 7 x 43 splits evenly into seven rows. After the resize, 433 / 7 is about 61.86, so
        // the second pass checks rounded rows that still touch.
        pai.resize(997, 301);
        pai.show();
        std::vector<QWidget*> linhas;
        for (int i = 0; i < 7; ++i) {
            auto* w = new QWidget(&pai);
            colocar(w, {.rely = i / 7.0, .relwidth = 1.0 / 3, .relheight = 1.0 / 7});
            linhas.push_back(w);
        }
        for (int passo = 0; passo < 2; ++passo) {
            for (int i = 0; i + 1 < 7; ++i)
                QCOMPARE(linhas[i]->geometry().bottom() + 1, linhas[i + 1]->geometry().top());
            QCOMPARE(linhas.back()->geometry().bottom() + 1, pai.height());
            pai.resize(1211, 433);  // children follow
        }
        QCOMPARE(linhas[0]->width(), 404);  // round(1211 / 3)
    }

    void colocacaoNaoEmpurraTamanhoMinimo()
    {
        QWidget janela;
        janela.resize(300, 200);
        // A frame whose laid-out content wants far more room than its place gives.
        auto* grande = new QWidget(&janela);
        // Twenty buttons with long text give the grid layout a minimum size far beyond half of a
        // 300x200 window.
        auto* grade = new QGridLayout(grande);
        for (int i = 0; i < 20; ++i)
            grade->addWidget(new QPushButton(QStringLiteral("um texto muito longo %1").arg(i)), i, i % 3);
        colocar(grande, {.relwidth = 0.5, .relheight = 0.5});
        janela.show();
        QCoreApplication::processEvents();
        // The window keeps its size and minimum size, so the child's layout does not push its
        // wants up through the placement.
        QCOMPARE(janela.size(), QSize(300, 200));
        QCOMPARE(janela.minimumSize(), QSize(0, 0));
        QCOMPARE(grande->geometry(), QRect(0, 0, 150, 100));  // clipped by the parent, not grown
    }

    void colocacaoNaturalSegueOTexto()
    {
        QWidget pai;
        pai.resize(400, 200);
        pai.show();
        auto* rotulo = new QLabel(QStringLiteral("!"), &pai);
        // Only a position is given, so the label takes its natural size and follows its size hint.
        colocar(rotulo, {.relx = 0.5, .rely = 0.5});
        const int antes = rotulo->width();
        rotulo->setText(QStringLiteral("Não atende!"));
        // The size is checked after pending events run, so the update may arrive through a posted
        // event rather than inside setText.
        QCoreApplication::processEvents();
        QVERIFY(rotulo->width() > antes);
        QCOMPARE(rotulo->size(), rotulo->sizeHint());
        // The relative point is the label's top-left corner, not its centre: 0.5 x 400 and 0.5 x
        // 200.
        QCOMPARE(rotulo->pos(), QPoint(200, 100));
        rotulo->hide();  // taken off
        // Placing a hidden widget again shows it. It moves to 0.1 x 400 = 40 and 0.1 x 200 = 20.
        colocar(rotulo, {.relx = 0.1, .rely = 0.1});
        QVERIFY(rotulo->isVisible());
        QCOMPARE(rotulo->pos(), QPoint(40, 20));
    }

    void colocacaoMolduraInternaEInteira()
    {
        MolduraRotulo f(QStringLiteral("Dados"));
        f.setLarguraBorda(3);
        f.resize(400, 200);
        auto* dentro = new QWidget(&f);
        auto* fora = new QWidget(&f);
        colocar(dentro, {.relwidth = 1, .relheight = 1});
        colocar(fora, {.relwidth = 1, .relheight = 1, .area = Area::Inteira});
        const int topo = f.rotuloTitulo()->sizeHint().height();
        // The inside area drops the 3-pixel border on the left, right and bottom, and the
        // caption's height at the top: 400 - 6 = 394 wide.
        QCOMPARE(dentro->geometry(), QRect(3, topo, 394, 200 - topo - 3));
        QCOMPARE(fora->geometry(), QRect(0, 0, 400, 200));
        // Later siblings lie above earlier ones: `fora` covers `dentro`.
        QCOMPARE(f.childAt(200, 100), fora);
    }

    // ---- label frame ---------------------------------------------------------------
    void molduraFonteSoNoTitulo()
    {
        MolduraRotulo f(QStringLiteral("Geometria"));
        auto* filho = new QLabel(QStringLiteral("b"), &f);
        // The title font is set after the child exists, and the child still keeps the application
        // font.
        f.setFonteTitulo(estilo::font9());
        QCOMPARE(f.rotuloTitulo()->font().family(), estilo::font9().family());
        QVERIFY(filho->font() != f.rotuloTitulo()->font());
        QCOMPARE(filho->font(), QApplication::font());
        for (int b : {0, 3, 6, 9}) {
            f.setLarguraBorda(b);
            // Border widths above 6 are held at 6. For example, 9 gives 6, and the contents
            // rectangle's left edge follows it.
            QCOMPARE(f.larguraBorda(), std::min(b, 6));
            QCOMPARE(f.contentsRect().left(), std::min(b, 6));
            QVERIFY(f.contentsRect().top() >= f.rotuloTitulo()->height());
        }
    }

    // Placed while its tab was still tiny, the frame is smaller than its caption strip
    // when it is polished; QFrame then drops every margin unless the frame lays them again.
    void molduraPequenaAoPolirGuardaAsMargens()
    {
        QWidget aba;
        aba.resize(100, 30);  // a tab frame before its first layout
        auto* f = new MolduraRotulo(QStringLiteral("Barras"), &aba);
        f->setFonteTitulo(estilo::font9());
        // 0.4 x 30 = 12 pixels high, less than the caption label. This is the state that is
        // checked before polishing.
        colocar(f, {.relwidth = 0.575, .relheight = 0.4});
        QVERIFY(f->height() < f->rotuloTitulo()->height());
        f->ensurePolished();
        aba.resize(1332, 900);
        const int topo = f->rotuloTitulo()->sizeHint().height();
        // No border width is set here, and the sides and bottom are expected at 2. Resizing the
        // tab afterwards must not bring back the margins polishing dropped.
        QCOMPARE(f->contentsMargins(), QMargins(2, topo, 2, 2));
        QCOMPARE(f->contentsRect(), QRect(2, topo, f->width() - 4, f->height() - topo - 2));
    }

    void molduraBordaNaoFicaSobOFilho()
    {
        // A child filling the inside must leave every side of the groove visible.
        MolduraRotulo f(QStringLiteral("Resultados"));
        f.setLarguraBorda(3);
        f.resize(200, 120);
        auto* filho = new QWidget(&f);
        filho->setAutoFillBackground(true);
        QPalette p = filho->palette();
        p.setColor(QPalette::Window, Qt::blue);
        filho->setPalette(p);
        // The child takes exactly the contents rectangle, which is the largest a page would give
        // it.
        filho->setGeometry(f.contentsRect());
        const QImage img = f.grab().toImage();
        const QColor azul(Qt::blue);
        const int meioX = img.width() / 2, meioY = img.height() / 2;
        const QColor fundo = f.palette().color(QPalette::Window);
        // The groove starts on the outermost pixel of every side...
        QVERIFY(img.pixelColor(meioX, img.height() - 1) != fundo);
        QVERIFY(img.pixelColor(img.width() - 1, meioY) != fundo);
        QVERIFY(img.pixelColor(0, meioY) != fundo);
        // ...and its innermost line is not under the child.
        QVERIFY(img.pixelColor(meioX, img.height() - 3) != azul);
        QCOMPARE(img.pixelColor(meioX, img.height() - 4), azul);
        QCOMPARE(img.pixelColor(meioX, meioY), azul);
    }

    // ---- entries -------------------------------------------------------------------
    void entradaDesabilitadaIgnoraEdicoes_data()
    {
        QTest::addColumn<bool>("habilitada");
        // Operation codes 0 to 3 stand for setText, clear, insert and typing, in the order of the
        // switch below.
        QTest::addColumn<int>("operacao");  // 0 setText, 1 clear, 2 insert, 3 typing
        QTest::addColumn<QString>("esperado");
        QTest::newRow("enabled setText") << true << 0 << "novo";
        QTest::newRow("enabled clear") << true << 1 << "";
        QTest::newRow("enabled insert") << true << 2 << "12.5x";
        QTest::newRow("enabled typing") << true << 3 << "12.5x";
        // A disabled entry keeps "12.5" even against the program's own setText and clear, not only
        // against typing.
        QTest::newRow("disabled setText") << false << 0 << "12.5";
        QTest::newRow("disabled clear") << false << 1 << "12.5";
        QTest::newRow("disabled insert") << false << 2 << "12.5";
        QTest::newRow("disabled typing") << false << 3 << "12.5";
    }

    void entradaDesabilitadaIgnoraEdicoes()
    {
        QFETCH(bool, habilitada);
        QFETCH(int, operacao);
        QFETCH(QString, esperado);
        Entrada e;
        // The text is set before the enabled state, so the starting value is the same in every
        // row.
        e.setText(QStringLiteral("12.5"));
        e.setEnabled(habilitada);
        switch (operacao) {
        case 0: e.setText(QStringLiteral("novo")); break;
        case 1: e.clear(); break;
        case 2: e.insert(QStringLiteral("x")); break;
        // Position 4 is the end of "12.5", so a typed x appends to it.
        case 3: e.setCursorPosition(4); QTest::keyClicks(&e, QStringLiteral("x")); break;
        }
        QCOMPARE(e.text(), esperado);
    }

    // Qt's default limit would cut the paste at 32 767 characters.
    void entradaGuardaColagemLonga()
    {
        QString texto;
        // Each piece is 13 characters, so the loop stops at 100 009, and "x - 2" brings the total
        // to 100 014.
        while (texto.size() < 100000)
            texto += QStringLiteral("0.001*x**2 + ");
        texto += QStringLiteral("x - 2");
        Entrada e;
        e.show();
        QApplication::setActiveWindow(&e);
        QApplication::clipboard()->setText(texto);
        QTest::keySequence(&e, QKeySequence::Paste);
        QCOMPARE(e.text().size(), texto.size());
        QCOMPARE(e.text(), texto);
        // Typing after the paste still adds characters, so no length cap has been reached at this
        // size either.
        QTest::keyClicks(&e, QStringLiteral("+1"));
        QVERIFY(e.text().endsWith(QStringLiteral("x - 2+1")));
    }

    void entradaAparencia()
    {
        Entrada e;
        e.setText(QStringLiteral("3.14"));
        QCOMPARE(e.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(!e.font().bold());
        QCOMPARE(e.font().family(), estilo::faceEntrada().family());
        // Applying the application font again must leave the entry's own non-bold face in place.
        estilo::aplicarFontePadrao();  // a later change of the application font
        QVERIFY(!e.font().bold());
        QCOMPARE(e.palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
        QCOMPARE(e.palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
        QCOMPARE(e.palette().color(QPalette::Disabled, QPalette::Text), QColor(0xa3, 0xa3, 0xa3));
        // A coloured entry still greys when disabled.
        e.setFundo(QColor(0xfc, 0xfc, 0xfc));
        QCOMPARE(e.palette().color(QPalette::Active, QPalette::Base), QColor(0xfc, 0xfc, 0xfc));
        QCOMPARE(e.palette().color(QPalette::Disabled, QPalette::Base), QColor(0xf0, 0xf0, 0xf0));
    }

    // A caption keeps its size when it fits; otherwise it takes the largest half-point
    // size that fits, and never goes below the readable floor.
    void legendaEncolheAteCaber_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("largura");
        QTest::addColumn<int>("altura");
        // Here esperado 0 means the given size, -1 the largest size that fits, and any other value
        // an exact point size.
        QTest::addColumn<double>("esperado");  // 0: the given size; -1: the largest that fits
        QTest::newRow("cabe") << "Profundidade" << 200 << 30 << 0.0;
        QTest::newRow("larga demais") << "Profundidade" << 70 << 30 << -1.0;
        QTest::newRow("alta demais") << "Início" << 200 << 11 << -1.0;
        QTest::newRow("duas linhas") << "Calcular e\nPlotar Figura" << 200 << 28 << -1.0;
        // Twenty pixels cannot hold this text at any size, so the result stops at
        // menorTamanhoLegivel even though it still does not fit.
        QTest::newRow("nem no mínimo") << "Módulo de Elasticidade" << 20 << 30 << menorTamanhoLegivel;
    }

    void legendaEncolheAteCaber()
    {
        QFETCH(QString, texto);
        QFETCH(int, largura);
        QFETCH(int, altura);
        QFETCH(double, esperado);
        const QFont dada(QStringLiteral("Arial"), 10, QFont::Bold);
        const QRect r(0, 0, largura, altura);
        const int flags = Qt::AlignCenter;
        // fonteQueCabe changes only the size. The family and weight are checked to stay those of
        // `dada`.
        const QFont f = fonteQueCabe(dada, r, flags, texto);
        QCOMPARE(f.family(), dada.family());
        QCOMPARE(f.bold(), dada.bold());
        if (esperado == 0) {
            QCOMPARE(f, dada);
        } else if (esperado < 0) {
            QVERIFY(f.pointSizeF() < dada.pointSizeF());
            QVERIFY(cabe(f, r, flags, texto));
            QFont maior = f;
            // The next half-point up must no longer fit. This proves the result is the largest
            // size in half-point steps, not just some size that fits.
            maior.setPointSizeF(f.pointSizeF() + 0.5);
            QVERIFY(!cabe(maior, r, flags, texto));
        } else {
            QCOMPARE(f.pointSizeF(), esperado);
        }
    }

    void entradaSemFocoPorTab()
    {
        QWidget janela;
        auto* a = new Entrada(&janela);
        auto* b = new Entrada(&janela);
        auto* c = new Entrada(&janela);
        // b is left out of Tab order only. A mouse click must still give it focus and let it take
        // typing.
        b->setFocoPorTab(false);
        colocar(a, {.width = 80, .height = 20});
        colocar(b, {.y = 30, .width = 80, .height = 20});
        colocar(c, {.y = 60, .width = 80, .height = 20});
        janela.show();
        QApplication::setActiveWindow(&janela);
        a->setFocus();
        QTest::keyClick(&janela, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), b);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        QCOMPARE(b->text(), QStringLiteral("7"));
    }

    // ---- drop-down lists -----------------------------------------------------------
    void listaSoDisparaNaEscolha_data()
    {
        QTest::addColumn<QString>("digitado");
        // A key of 0 means no key is pressed: the text is entered and the field then only loses
        // focus to the other entry.
        QTest::addColumn<int>("tecla");  // 0: none, the field only loses focus
        QTest::addColumn<QString>("texto");
        QTest::newRow("prefix + Enter") << "d" << int(Qt::Key_Return) << "d";
        QTest::newRow("exact item + Enter") << "Distribuído" << int(Qt::Key_Enter) << "Distribuído";
        QTest::newRow("other case + Enter") << "pontual" << int(Qt::Key_Return) << "pontual";
        QTest::newRow("exact item, focus out") << "Distribuído" << 0 << "Distribuído";
        QTest::newRow("other case, focus out") << "pontual" << 0 << "pontual";
        // Up and PageDown from the starting state change the shown text to "Pontual", yet neither
        // may count as a pick.
        QTest::newRow("Up") << "" << int(Qt::Key_Up) << "Pontual";
        QTest::newRow("PageDown") << "" << int(Qt::Key_PageDown) << "Pontual";
    }

    // Typing, a key, then a click on another field (Qt commits a matching text when
    // the field loses focus): none of it is a pick.
    void listaSoDisparaNaEscolha()
    {
        QFETCH(QString, digitado);
        QFETCH(int, tecla);
        QFETCH(QString, texto);
        QWidget janela;
        auto* c = new Lista(Lista::Modo::Editavel, &janela);
        c->addItems({QStringLiteral("Pontual"), QStringLiteral("Distribuído")});
        colocar(c, {.width = 150, .height = 25});
        auto* outra = new Entrada(&janela);
        colocar(outra, {.y = 40, .width = 80, .height = 20});
        janela.show();
        QApplication::setActiveWindow(&janela);
        // The spy is attached before any input, so every path below counts toward the zero
        // expected at the end.
        QSignalSpy disparos(c, &Lista::selecionado);
        QTest::mouseClick(c->lineEdit(), Qt::LeftButton);
        QTRY_VERIFY(c->lineEdit()->hasFocus());
        if (!digitado.isEmpty()) {
            c->lineEdit()->clear();
            digitar(c->lineEdit(), digitado);
        }
        if (tecla)
            QTest::keyClick(c->lineEdit(), Qt::Key(tecla));
        // The popup is closed before the wheel turn and the click away, so those go to the field
        // and the other entry.
        c->hidePopup();
        // Turning the wheel over the list must not count as a pick either.
        roda(c, -120);
        QTest::mouseClick(outra, Qt::LeftButton);
        QTRY_VERIFY(outra->hasFocus());
        // The typed case is kept: "pontual" is not turned into the item "Pontual".
        QCOMPARE(c->texto(), texto);
        // Two items remain, so no path added the typed text as a new item.
        QCOMPARE(c->count(), 2);
        QCOMPARE(disparos.count(), 0);
        estilo::aplicarFontePadrao();
        QVERIFY(!c->lineEdit()->font().bold());
    }

    // A field narrower than its text shows the text's start after a pick or setTexto.
    void listaEstreitaMostraOInicio()
    {
        QWidget janela;
        auto* c = new Lista(Lista::Modo::Editavel, &janela);
        c->addItems({QStringLiteral("Pontual"), QStringLiteral("Distribu.")});
        colocar(c, {.width = 40, .height = 25});
        janela.show();
        // The field is 40 pixels wide, narrower than either text. Cursor position 0 means the
        // text's start is what shows.
        c->setTexto(QStringLiteral("Distribu."));
        QCOMPARE(c->lineEdit()->cursorPosition(), 0);
        c->showPopup();
        QAbstractItemView* v = c->view();
        QTRY_VERIFY(v->isVisible());
        // After a pick in the popup, the start of the text is shown as well.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(c->model()->index(0, 0)).center());
        QCOMPARE(c->texto(), QStringLiteral("Pontual"));
        QCOMPARE(c->lineEdit()->cursorPosition(), 0);
    }

    void listaEscolhaNoPopupDispara()
    {
        QWidget janela;
        auto* c = new Lista(Lista::Modo::Editavel, &janela);
        c->addItems({QStringLiteral("Pontual"), QStringLiteral("Distribuído")});
        colocar(c, {.width = 150, .height = 25});
        janela.show();
        QSignalSpy disparos(c, &Lista::selecionado);
        c->showPopup();
        QAbstractItemView* v = c->view();
        QTRY_VERIFY(v->isVisible());
        const QRect r = v->visualRect(c->model()->index(1, 0));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(disparos.count(), 1);
        QCOMPARE(c->texto(), QStringLiteral("Distribuído"));
        // The program's own choice raises nothing.
        c->setTexto(QStringLiteral("Pontual"));
        QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(disparos.count(), 1);
    }

    void listaSomenteLeitura()
    {
        QWidget janela;
        auto* c = new Lista(Lista::Modo::SomenteLeitura, &janela);
        c->addItems({QStringLiteral("γ Natural"), QStringLiteral("γ Saturado")});
        c->setAlinhamento(Qt::AlignCenter);
        colocar(c, {.width = 150, .height = 25});
        janela.show();
        QSignalSpy disparos(c, &Lista::selecionado);
        // In read-only mode, typing, Up and Return change neither the text nor the pick count.
        QTest::keyClicks(c->lineEdit(), QStringLiteral("tf"));
        QTest::keyClick(c->lineEdit(), Qt::Key_Up);
        QTest::keyClick(c->lineEdit(), Qt::Key_Return);
        QCOMPARE(c->texto(), QStringLiteral("γ Natural"));
        QCOMPARE(disparos.count(), 0);
        QCOMPARE(c->lineEdit()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(!c->font().bold());
        // A click on the field opens the list; a pick raises the event.
        QTest::mouseClick(c->lineEdit(), Qt::LeftButton);
        QTRY_VERIFY(c->view()->isVisible());
        QTest::mouseClick(c->view()->viewport(), Qt::LeftButton, {}, c->view()->visualRect(c->model()->index(1, 0)).center());
        QCOMPARE(disparos.count(), 1);
        QCOMPARE(c->texto(), QStringLiteral("γ Saturado"));
        // The program sets it in any mode; switching modes at run time lets typing in.
        c->setTexto(QStringLiteral("γ Natural"));
        QCOMPARE(c->texto(), QStringLiteral("γ Natural"));
        c->setModo(Lista::Modo::Editavel);
        c->lineEdit()->clear();
        QTest::keyClicks(c->lineEdit(), QStringLiteral("x"));
        QCOMPARE(c->texto(), QStringLiteral("x"));
        QCOMPARE(disparos.count(), 1);
    }

    // ---- radio buttons and check boxes ---------------------------------------------
    void radiosTabPorBotao_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("two") << 2;
        // Fourteen radios check that every button gets its own Tab stop, not just the first few.
        QTest::newRow("fourteen") << 14;
    }

    void radiosTabPorBotao()
    {
        QFETCH(int, n);
        QWidget janela;
        GrupoRadio grupo;
        std::vector<Radio*> rs;
        auto* antes = new Entrada(&janela);
        colocar(antes, {.width = 40, .height = 20});
        for (int i = 0; i < n; ++i) {
            auto* r = new Radio(QString::number(i), &janela);
            colocar(r, {.x = 50 + 40 * i, .width = 40, .height = 20});
            grupo.adicionar(r, QString::number(i + 1));
            rs.push_back(r);
        }
        janela.show();
        QApplication::setActiveWindow(&janela);
        QCOMPARE(grupo.valor(), QString());  // none chosen at start
        // One value is chosen before tabbing. Tab must still stop on each radio in turn, not only
        // on the chosen one.
        grupo.setValor(QStringLiteral("2"));
        antes->setFocus();
        for (int i = 0; i < n; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), rs[i]);
        }
    }

    void radioHandlerEmCadaPressao()
    {
        QWidget janela;
        GrupoRadio grupo;
        auto* a = new Radio(QStringLiteral("a"), &janela);
        auto* b = new Radio(QStringLiteral("b"), &janela);
        colocar(a, {.width = 40, .height = 20});
        colocar(b, {.x = 50, .width = 40, .height = 20});
        grupo.adicionar(a, QStringLiteral("1"));
        grupo.adicionar(b, QStringLiteral("2"));
        janela.show();
        QStringList vistos;
        // Each handler reads the group's value, so the list shows what the group held when the
        // click was handled.
        connect(a, &QAbstractButton::clicked, this, [&] { vistos << grupo.valor(); });
        connect(b, &QAbstractButton::clicked, this, [&] { vistos << grupo.valor(); });
        QTest::mouseClick(a, Qt::LeftButton);
        // A second press on the already chosen radio changes nothing, yet the handler runs again.
        QTest::mouseClick(a, Qt::LeftButton);  // re-press: still chosen, handler again
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(vistos, QStringList({"1", "1", "2"}));
        QVERIFY(!a->isChecked());
        QVERIFY(b->isChecked());
        grupo.setValor(QStringLiteral("1"));  // the program's choice: no handler
        QCOMPARE(vistos.size(), 3);
        QVERIFY(a->isChecked() && !b->isChecked());
        // An empty value clears every radio, and escolhido then returns null.
        grupo.setValor(QString());
        QVERIFY(!a->isChecked() && !b->isChecked());
        QCOMPARE(grupo.escolhido(), nullptr);
    }

    void caixaSoNoCliqueDoUsuario_data()
    {
        // Action codes 0 to 3 mean program tick, program untick, user click and space key.
        QTest::addColumn<int>("acao");  // 0 program tick, 1 program untick, 2 user click, 3 space key
        QTest::addColumn<int>("chamadas");
        QTest::newRow("program tick") << 0 << 0;
        QTest::newRow("program untick") << 1 << 0;
        QTest::newRow("user click") << 2 << 1;
        QTest::newRow("space key") << 3 << 1;
    }

    void caixaSoNoCliqueDoUsuario()
    {
        QFETCH(int, acao);
        QFETCH(int, chamadas);
        QWidget janela;
        auto* c = new Caixa(QString(), &janela);
        colocar(c, {.width = 20, .height = 20});
        janela.show();
        int n = 0;
        c->aoClicar([&] { ++n; });
        // The box first gets the opposite of the action's target state, so that for example the
        // untick row really changes something. n is reset afterwards so only the action below
        // counts.
        c->setChecked(acao == 1);
        n = 0;
        switch (acao) {
        case 0: c->setChecked(true); break;
        case 1: c->setChecked(false); break;
        case 2: QTest::mouseClick(c, Qt::LeftButton); break;
        case 3: QTest::keyClick(c, Qt::Key_Space); break;
        }
        QCOMPARE(n, chamadas);
    }

    // ---- labels --------------------------------------------------------------------
    void mostrador()
    {
        Mostrador m(estilo::font10());
        // The read-out is green on black and fills its own background. It keeps the face it was
        // given, in bold.
        QCOMPARE(m.palette().color(QPalette::WindowText), QColor(0x29, 0xff, 0x77));
        QCOMPARE(m.palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(m.autoFillBackground());
        QCOMPARE(m.font().family(), estilo::font10().family());
        QVERIFY(m.font().bold());
    }

    void rotuloImagem_data()
    {
        // Case codes 0 to 2 mean a valid PNG, a path with no file, and a file with non-image
        // bytes.
        QTest::addColumn<int>("caso");  // 0 good PNG, 1 missing, 2 not an image
        QTest::newRow("png") << 0;
        QTest::newRow("missing") << 1;
        QTest::newRow("garbage") << 2;
    }

    void rotuloImagem()
    {
        QFETCH(int, caso);
        // The temporary directory and its files are removed when `dir` goes out of scope at the
        // end of each row.
        QTemporaryDir dir;
        const QString bom = dir.filePath(QStringLiteral("a.png"));
        QImage img(37, 21, QImage::Format_RGB32);
        img.fill(Qt::red);
        img.save(bom);
        const QString lixo = dir.filePath(QStringLiteral("b.png"));
        QFile f(lixo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a png");
        f.close();
        const QString caminho = caso == 0 ? bom : caso == 1 ? dir.filePath(QStringLiteral("nada.png")) : lixo;
        RotuloImagem r;
        // The label is larger than the 37x21 image, so a scaled pixmap would show in its size.
        r.resize(100, 100);
        QCOMPARE(r.carregar(caminho), caso == 0);
        if (caso == 0) {
            QCOMPARE(r.pixmap().size(), QSize(37, 21));  // unscaled
            QCOMPARE(r.alignment(), Qt::AlignCenter);
        } else {
            // On failure, no pixmap and no text are left behind.
            QVERIFY(r.pixmap().isNull());
            QVERIFY(r.text().isEmpty());
        }
    }

    // ---- text areas ----------------------------------------------------------------
    void scrolledTextRodaUmaLinha_data()
    {
        QTest::addColumn<bool>("desabilitado");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("linhas");  // first visible line after the wheel, from 10
        QTest::newRow("normal down") << false << -120 << 11;
        QTest::newRow("disabled down") << true << -120 << 11;
        QTest::newRow("disabled up") << true << 120 << 9;
        QTest::newRow("two notches") << true << -240 << 12;
        QTest::newRow("half notch") << true << -60 << 10;
        QTest::newRow("over the scroll bar") << true << -120 << 11;
    }

    void scrolledTextRodaUmaLinha()
    {
        QFETCH(bool, desabilitado);
        QFETCH(int, delta);
        QFETCH(int, linhas);
        ScrolledText s;
        s.resize(300, 150);
        s.show();
        QStringList t;
        for (int i = 0; i < 100; ++i)
            t << QStringLiteral("linha %1").arg(i);
        s.escrever(t.join(QLatin1Char('\n')));
        // Rows marked disabled keep the state a new ScrolledText starts in, yet the wheel must
        // still scroll it.
        if (!desabilitado)
            s.setEstado(Estado::Normal);
        s.verticalScrollBar()->setValue(10);
        // A data tag containing "bar" sends the wheel to the scroll bar itself instead of to the
        // text's viewport.
        roda(QByteArray(QTest::currentDataTag()).contains("bar") ? static_cast<QWidget*>(s.verticalScrollBar()) : s.viewport(), delta);
        QCOMPARE(s.verticalScrollBar()->value(), linhas);
    }

    void scrolledTextShiftRodaUmCaractere()
    {
        ScrolledText s;
        s.setLineWrapMode(QPlainTextEdit::NoWrap);
        s.resize(200, 150);
        s.show();
        s.escrever(QString(300, QLatin1Char('x')));
        QCoreApplication::processEvents();
        QScrollBar* h = s.horizontalScrollBar();
        h->setValue(100);
        // One notch with Shift must move the horizontal bar by the width of one '0' and leave the
        // vertical bar at 0.
        const int car = QFontMetrics(s.font()).horizontalAdvance(QLatin1Char('0'));
        roda(s.viewport(), -120, Qt::ShiftModifier);
        QCOMPARE(h->value(), 100 + car);
        QCOMPARE(s.verticalScrollBar()->value(), 0);
    }

    void scrolledTextBarrasSoQuandoPrecisa()
    {
        ScrolledText s;
        s.resize(300, 150);
        s.show();
        QCoreApplication::processEvents();
        QVERIFY(!s.verticalScrollBar()->isVisible());
        QVERIFY(!s.horizontalScrollBar()->isVisible());
        // Long lines wrap, so only the 60 line breaks call for a bar, and it is the vertical one.
        s.escrever(QString(QStringLiteral("uma linha comprida ")).repeated(40) + QString(60, QLatin1Char('\n')));
        QCoreApplication::processEvents();
        QVERIFY(s.verticalScrollBar()->isVisible());
        QVERIFY(!s.horizontalScrollBar()->isVisible());  // long lines wrap
        // The area is made normal only to be cleared, then disabled again. The vertical bar must
        // go once the text is gone.
        s.setEstado(Estado::Normal);
        s.apagar();
        s.setEstado(Estado::Desabilitado);
        QCoreApplication::processEvents();
        QVERIFY(!s.verticalScrollBar()->isVisible());
    }

    void areaTextoEstado()
    {
        // AreaTexto(80, 24) asks for 80 columns and 24 rows. The size hint must hold them without
        // a 25th row.
        AreaTexto t(80, 24);
        t.escrever(QStringLiteral("a"));
        QVERIFY(t.isReadOnly());
        // The area starts disabled, so insert and clear are ignored and only the earlier write
        // stays.
        t.inserir(QStringLiteral("b"));  // disabled: ignored
        t.apagar();
        QCOMPARE(t.texto(), QStringLiteral("a"));
        t.setEstado(Estado::Normal);
        t.inserir(QStringLiteral("b"));
        QCOMPARE(t.texto(), QStringLiteral("ab"));
        QVERIFY(!t.font().bold());
        const QFontMetrics fm(t.font());
        // An 'i' and a 'W' with equal advances means the face is fixed-width.
        QCOMPARE(fm.horizontalAdvance(QLatin1Char('i')), fm.horizontalAdvance(QLatin1Char('W')));  // fixed width
        QVERIFY(t.sizeHint().width() >= 80 * fm.horizontalAdvance(QLatin1Char('0')));
        QVERIFY(t.sizeHint().height() >= 24 * fm.lineSpacing());
        QVERIFY(t.sizeHint().height() < 25 * fm.lineSpacing());
    }

    // ---- buttons -------------------------------------------------------------------
    void botaoCores()
    {
        QWidget janela;
        auto* b = new Botao(QStringLiteral("Calcular"), &janela);
        // Only the background is given. The pressed grey and disabled text colours come from Botao
        // itself.
        b->setCores({.fundo = QColor(0xa0, 0xe8, 0xaa)});
        colocar(b, {.width = 100, .height = 30});
        janela.show();
        QCOMPARE(b->palette().color(QPalette::Button), QColor(0xa0, 0xe8, 0xaa));
        QTest::mousePress(b, Qt::LeftButton);
        // While pressed, the palette's button colour turns grey; after release and the mouse
        // leaving, it returns to the chosen green.
        QCOMPARE(b->palette().color(QPalette::Button), QColor(0xd9, 0xd9, 0xd9));
        QTest::mouseRelease(b, Qt::LeftButton);
        QEvent saida(QEvent::Leave);
        QApplication::sendEvent(b, &saida);
        QCOMPARE(b->palette().color(QPalette::Button), QColor(0xa0, 0xe8, 0xaa));
        QCOMPARE(b->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(0xa3, 0xa3, 0xa3));
        // The colours come from the palette alone, with no style sheet on the button.
        QVERIFY(b->styleSheet().isEmpty());
    }

    // How long a tab with a few hundred coloured buttons takes to build: palette
    // colours against per-widget style sheets.
    void botaoTempoDeConstrucao()
    {
        constexpr int n = 400;
        // Builds 400 buttons in a window, shows it and grabs it once, timing all of it. The flag
        // picks style sheets or Botao's palette colours.
        auto medir = [](bool folhaDeEstilo) {
            QElapsedTimer t;
            t.start();
            auto janela = std::make_unique<QWidget>();
            janela->resize(1342, 959);
            for (int i = 0; i < n; ++i) {
                if (folhaDeEstilo) {
                    auto* b = new QPushButton(QStringLiteral("b%1").arg(i), janela.get());
                    b->setStyleSheet(QStringLiteral("QPushButton{background:#ffa3af;color:#000000}"
                                                    "QPushButton:pressed{background:#d9d9d9}"));
                    b->setGeometry(i % 20 * 60, i / 20 * 40, 55, 30);
                } else {
                    auto* b = new Botao(QStringLiteral("b%1").arg(i), janela.get());
                    b->setCores({.fundo = QColor(0xff, 0xa3, 0xaf)});
                    b->setGeometry(i % 20 * 60, i / 20 * 40, 55, 30);
                }
            }
            janela->show();
            janela->grab();  // polish and paint every button once
            return t.elapsed();
        };
        // A first palette run is done and discarded so that start-up work is not charged to either
        // timing.
        medir(false);  // warm-up
        qint64 paleta = std::numeric_limits<qint64>::max(), folha = paleta;
        for (int i = 0; i < 3; ++i) {  // best of three: the machine is shared
            paleta = std::min(paleta, medir(false));
            folha = std::min(folha, medir(true));
        }
        qInfo("%d buttons: palette %lld ms, style sheets %lld ms", n, paleta, folha);
        // Palette buttons may be at most 50 ms slower than style sheets before the test fails.
        QVERIFY(paleta <= folha + 50);
    }

    // A sheet of every widget, saved where QUARVEL_PNG_DIR says, to look at.
    void olhar()
    {
        const QString destino = qEnvironmentVariable("QUARVEL_PNG_DIR");
        // Without the variable, the test is skipped rather than failed.
        if (destino.isEmpty())
            QSKIP("set QUARVEL_PNG_DIR to save the picture");
        QWidget janela;
        janela.resize(700, 400);
        QPalette p = janela.palette();
        p.setColor(QPalette::Window, estilo::_bgcolor);
        janela.setPalette(p);
        janela.setAutoFillBackground(true);
        auto* f = new MolduraRotulo(QStringLiteral("Dados de entrada"), &janela);
        f->setFonteTitulo(estilo::font9());
        f->setLarguraBorda(6);
        colocar(f, {.relx = 0.02, .rely = 0.02, .relwidth = 0.55, .relheight = 0.6});
        auto* e1 = new Entrada(f);
        e1->setText(QStringLiteral("12.5"));
        colocar(e1, {.relx = 0.05, .rely = 0.05, .relwidth = 0.4, .height = 25});
        auto* e2 = new Entrada(f);
        e2->setText(QStringLiteral("desabilitada"));
        e2->setEnabled(false);
        colocar(e2, {.relx = 0.5, .rely = 0.05, .relwidth = 0.45, .height = 25});
        auto* l = new Lista(Lista::Modo::Editavel, f);
        l->addItems({QStringLiteral("Pontual"), QStringLiteral("Distribuído")});
        colocar(l, {.relx = 0.05, .rely = 0.3, .relwidth = 0.4, .height = 25});
        GrupoRadio* g = new GrupoRadio(f);
        for (int i = 0; i < 3; ++i) {
            auto* r = new Radio(QStringLiteral("r%1").arg(i), f);
            g->adicionar(r, QString::number(i));
            colocar(r, {.relx = 0.05 + 0.15 * i, .rely = 0.55});
        }
        g->setValor(QStringLiteral("1"));
        auto* c = new Caixa(QStringLiteral("caixa"), f);
        c->setChecked(true);
        colocar(c, {.relx = 0.55, .rely = 0.55});
        auto* m = new Mostrador(estilo::font10(), &janela);
        m->setText(QStringLiteral("123.45678"));
        colocar(m, {.relx = 0.6, .rely = 0.05, .relwidth = 0.35, .height = 40});
        auto* b = new Botao(QStringLiteral("Calcular"), &janela);
        b->setCores({.fundo = QColor(0xff, 0xa3, 0xaf)});
        b->setFont(estilo::font11());
        colocar(b, {.relx = 0.6, .rely = 0.2, .relwidth = 0.15, .height = 35});
        auto* s = new ScrolledText(&janela);
        QStringList linhas;
        for (int i = 0; i < 30; ++i)
            linhas << QStringLiteral("Reação %1 = %2").arg(i).arg(i * 1.5, 0, 'f', 2);
        s->escrever(linhas.join(QLatin1Char('\n')));
        colocar(s, {.relx = 0.6, .rely = 0.35, .relwidth = 0.38, .relheight = 0.6});
        janela.show();
        QCoreApplication::processEvents();
        // Thirty short lines at this width must fit without a horizontal bar.
        QVERIFY(!s->horizontalScrollBar()->isVisible());
        // The picture is written as widgets.png in the chosen directory, and a failed save fails
        // the test.
        QVERIFY(janela.grab().save(destino + QStringLiteral("/widgets.png")));
    }
};

// QTEST_MAIN creates the application object and runs every private slot above in order.
QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
