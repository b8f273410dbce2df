// Legibility on every page of every discipline: captions whole, disabled entries grey,
// open drop-down lists whole, the focused widget ringed in black.
#include "app/launcher/Quarvel.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/lista.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPaintEngine>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>

namespace {

// Where and in which font every piece of text was drawn: a paint device that keeps the
// text and draws nothing, so a widget can be painted into it exactly as on screen.
struct TextoDesenhado {
    // The text item exactly as drawn, trailing blanks included, so failure messages show what the
    // widget passed to the painter.
    QString texto;
    QRectF caixa;  // advance by ascent + descent, in the widget's coordinates
};

// Declaring every feature keeps QPainter from emulating anything through other calls, so text
// reaches drawTextItem as text rather than as paths.
class Gravador : public QPaintEngine {
public:
    Gravador() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    // Only the transform is tracked. The painter reports it whenever it changes, and each text box
    // is mapped through the last one received, which puts the box in the widget's coordinates.
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & DirtyTransform)
            transformacao_ = s.transform();
    }
    // The box starts at the baseline point p, rises by the ascent, and spans ascent plus descent
    // in height. For example, "Ok  " drawn 30 wide, whose two blanks advance 6, gives a box 24
    // wide.
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QFontMetricsF fm(item.font());
        // Trailing blanks show nothing: they may run past the edge.
        QString visivel = item.text();
        while (visivel.endsWith(QLatin1Char(' ')))
            visivel.chop(1);
        // mid(visivel.size()) is the run of trailing blanks. For an all-blank item the width drops
        // to zero, and legendasCabemInteiras skips such boxes.
        const qreal largura = item.width() - fm.horizontalAdvance(item.text().mid(visivel.size()));
        const QRectF caixa(p.x(), p.y() - fm.ascent(), largura, fm.ascent() + fm.descent());
        textos.push_back({item.text(), transformacao_.mapRect(caixa)});
    }
    // The remaining drawing calls are accepted and dropped, since only text is recorded.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}

    QVector<TextoDesenhado> textos;

private:
    QTransform transformacao_;
};

// A paint device the size of the modelled widget that reports that widget's resolution, so layout
// and font sizes match the screen while the engine records text instead of drawing.
class Folha : public QPaintDevice {
public:
    explicit Folha(const QWidget* w) : modelo_(w) {}
    // Each Folha owns its engine, so one render collects exactly one widget's text into
    // motor.textos.
    QPaintEngine* paintEngine() const override { return &motor; }
    mutable Gravador motor;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return modelo_->width();
        case PdmHeight: return modelo_->height();
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        // Consistent with a pixel ratio of 1: Qt expects the ratio multiplied by
        // devicePixelRatioFScale() here.
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        // The screen's resolution, so fonts come out at the sizes they have on screen.
        case PdmDpiX: return modelo_->logicalDpiX();
        case PdmDpiY: return modelo_->logicalDpiY();
        case PdmPhysicalDpiX: return modelo_->physicalDpiX();
        case PdmPhysicalDpiY: return modelo_->physicalDpiY();
        case PdmWidthMM: return modelo_->widthMM();
        case PdmHeightMM: return modelo_->heightMM();
        case PdmNumColors: return modelo_->colorCount();
        }
        // Any other metric reports 0.
        return 0;
    }

private:
    const QWidget* modelo_;
};

// Text the widget itself draws (not its children), in its own coordinates.
QVector<TextoDesenhado> textosDe(QWidget* w)
{
    Folha folha(w);
    // Empty render flags draw neither the background nor the children, so only w's own text is
    // recorded. The callers visit the children themselves through findChildren.
    w->render(&folha, QPoint(), QRegion(), {});
    return folha.motor.textos;
}

}  // namespace

// Builds one 1920x1080 root window for all tests and shows it. Each test opens one discipline
// through abrir or abrirAba, and cleanup presses "Voltar" on whatever frame is open, so every test
// starts from the launcher.
class LegibilidadeTest : public QObject {
    Q_OBJECT

private:
    QWidget* raiz = nullptr;
    QWidget* frame = nullptr;  // the open discipline window

    QWidget* abrir(const char* botaoLauncher)
    {
        raiz->findChild<QPushButton*>(QString::fromLatin1(botaoLauncher))->click();
        // Only a direct child of the root counts, because pages inside the window are also named
        // frame_principal.
        frame = raiz->findChild<QWidget*>(QStringLiteral("frame_principal"), Qt::FindDirectChildrenOnly);
        QCoreApplication::processEvents();
        return frame;
    }

    // Opens the discipline and shows the tab whose title contains `aba`; returns the tab.
    QWidget* abrirAba(const char* botaoLauncher, const QString& aba)
    {
        auto* notebook = abrir(botaoLauncher)->findChild<QTabWidget*>(QStringLiteral("TNotebook1"));
        // The loop does not stop at the first match: the last visible tab whose title contains aba
        // is selected, and when none matches the current tab stays.
        for (int i = 0; i < notebook->count(); ++i)
            if (notebook->isTabVisible(i) && notebook->tabText(i).contains(aba))
                notebook->setCurrentIndex(i);
        QCoreApplication::processEvents();
        return notebook->currentWidget();
    }

    template <class W>
    W* achar(QWidget* dentro, const QString& nome)
    {
        W* w = dentro->findChild<W*>(nome);
        // qFatal ends the whole run instead of failing one row, naming the missing widget.
        if (!w)
            qFatal("sem o widget %s", qPrintable(nome));
        return w;
    }

private slots:
    void initTestCase()
    {
        shell::prepararAplicacao();
        raiz = shell::construirRaiz(QSize(1920, 1080));
        raiz->show();
        QVERIFY(QTest::qWaitForWindowExposed(raiz));
    }

    void cleanup()
    {
        // A test that opened no discipline leaves frame null, and there is nothing to press.
        if (!frame)
            return;
        frame->findChild<QPushButton*>(QStringLiteral("botao_voltar"))->click();
        // Pending deletions are delivered so the old frame is gone before the next abrir's
        // findChild, which could otherwise return it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame = nullptr;
    }

    void cleanupTestCase() { delete raiz; }

    // Every visible caption and button, on every tab of every discipline, draws its
    // whole text inside its contents rectangle.
    void legendasCabemInteiras_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::newRow("Mecânica dos Sólidos") << "botao_mec_solidos";
        QTest::newRow("Mecânica dos Solos") << "botao_mec_solos";
        QTest::newRow("Materiais de Construção") << "botao_materiais";
        QTest::newRow("Estruturas de Madeira") << "botao_madeira";
        QTest::newRow("Cálculo Numérico") << "botao_cn";
    }

    void legendasCabemInteiras()
    {
        QFETCH(QString, botao);
        abrir(botao.toLatin1().constData());
        auto* notebook = achar<QTabWidget>(frame, QStringLiteral("TNotebook1"));
        QStringList falhas;
        int vistos = 0;
        for (int i = 0; i < notebook->count(); ++i) {
            if (!notebook->isTabVisible(i))
                continue;
            // Each shown tab becomes current and events are processed, so its layouts have settled
            // before any text is measured.
            notebook->setCurrentIndex(i);
            QCoreApplication::processEvents();
            // This covers every descendant, including widgets on other tabs; the visibility test
            // keeps only the shown tab's widgets, because pages that are not current are hidden.
            for (QWidget* w : frame->findChildren<QWidget*>()) {
                if (!w->isVisible() || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)))
                    continue;
                // The contents rectangle excludes margins and frame, and both it and the recorded
                // boxes are in the widget's coordinates.
                const QRectF dentro = w->contentsRect();
                for (const TextoDesenhado& t : textosDe(w)) {
                    if (t.caixa.width() <= 0)
                        continue;  // blanks only
                    ++vistos;
                    // Half a pixel for the fractional advances of the glyphs.
                    if (!dentro.adjusted(-0.5, -0.5, 0.5, 0.5).contains(t.caixa))
                        falhas << QStringLiteral("%1 / %2 \"%3\": texto (%4, %5) %6x%7 em (%8, %9) %10x%11")
                                      .arg(notebook->tabText(i).trimmed(), w->objectName(), t.texto)
                                      .arg(t.caixa.x(), 0, 'f', 1)
                                      .arg(t.caixa.y(), 0, 'f', 1)
                                      .arg(t.caixa.width(), 0, 'f', 1)
                                      .arg(t.caixa.height(), 0, 'f', 1)
                                      .arg(dentro.x())
                                      .arg(dentro.y())
                                      .arg(dentro.width())
                                      .arg(dentro.height());
                }
            }
        }
        // A nonzero count guards against passing when no text was recorded at all.
        QVERIFY(vistos > 0);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    }

    // The torsion and axial tabs start with disabled segment entries beside enabled
    // load entries: the disabled ones show the toolkit's light grey, the others white.
    void entradaDesabilitadaTemFundoCinza_data()
    {
        QTest::addColumn<QString>("aba");
        QTest::addColumn<QString>("desabilitada");
        QTest::addColumn<QString>("habilitada");
        QTest::newRow("torção: segmento e carga") << "Torção" << "u12" << "u62";
        QTest::newRow("torção: segunda posição") << "Torção" << "u63" << "u62";
        QTest::newRow("esforço normal: ∆T e posição") << "Esforço Normal" << "n64" << "n62";
    }

    void entradaDesabilitadaTemFundoCinza()
    {
        QFETCH(QString, aba);
        QFETCH(QString, desabilitada);
        QFETCH(QString, habilitada);
        QWidget* pagina = abrirAba("botao_mec_solidos", aba);
        // Grabs the entry and reads its centre pixel; the entries are expected to be empty there,
        // so that pixel is the background.
        auto fundo = [&](const QString& nome) {
            auto* e = achar<widgets::Entrada>(pagina, nome);
            const QImage img = e->grab().toImage();
            return img.pixelColor(img.width() / 2, img.height() / 2);  // empty: no text there
        };
        auto* cinza = achar<widgets::Entrada>(pagina, desabilitada);
        QVERIFY(!cinza->isEnabled());
        // The disabled entry is expected to show light grey f0f0f0, while the enabled one stays
        // white.
        QCOMPARE(fundo(desabilitada), QColor(0xf0, 0xf0, 0xf0));
        QCOMPARE(fundo(habilitada), QColor(Qt::white));
    }

    // The type and sign lists are 57 pixels wide; their open popups show every item whole.
    void listaAbertaMostraItensInteiros_data()
    {
        QTest::addColumn<QString>("aba");
        QTest::addColumn<QString>("lista");
        QTest::newRow("torção: tipo") << "Torção" << "Combobox1";
        QTest::newRow("torção: sinal") << "Torção" << "Combobox11";
        QTest::newRow("esforço normal: tipo") << "Esforço Normal" << "Combobox1N";
        QTest::newRow("esforço normal: sinal") << "Esforço Normal" << "Combobox20N";
    }

    void listaAbertaMostraItensInteiros()
    {
        QFETCH(QString, aba);
        QFETCH(QString, lista);
        auto* c = achar<widgets::Lista>(abrirAba("botao_mec_solidos", aba), lista);
        // The width check confirms the narrow list this test is about before opening it.
        QVERIFY(c->width() < 70);
        c->showPopup();
        QAbstractItemView* v = c->view();
        // Showing the popup goes through the event loop, so visibility is awaited.
        QTRY_VERIFY(v->isVisible());
        for (int i = 0; i < c->count(); ++i) {
            const QModelIndex indice = v->model()->index(i, 0);
            // Each item's preferred width must fit the popup's viewport; on failure, the message
            // names the item.
            QVERIFY2(v->sizeHintForIndex(indice).width() <= v->viewport()->width(),
                     qPrintable(c->itemText(i)));
        }
        // The open popup is wider than the closed list, so it grows beyond the list's 57 pixels.
        QVERIFY(v->window()->width() > c->width());
        c->hidePopup();
    }

    // A 1-pixel ring on the widget's edge: black while it has the focus, the background
    // colour otherwise; the widget's own face starts inside it.
    void focoTemAnelPreto_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("aba");
        QTest::addColumn<QString>("widget");
        QTest::newRow("Calcular da bisseção") << "botao_cn" << "Bisseção" << "botao_calcular";
        QTest::newRow("entrada da bisseção") << "botao_cn" << "Bisseção" << "entry_funcao";
        QTest::newRow("caixa da torção") << "botao_mec_solidos" << "Torção" << "v21";
        QTest::newRow("lista da torção") << "botao_mec_solidos" << "Torção" << "Combobox1";
        QTest::newRow("texto da torção") << "botao_mec_solidos" << "Torção" << "Scrolledtext1";
        QTest::newRow("Calcular do ∆σz") << "botao_mec_solos" << "σz" << "calcular7";
        QTest::newRow("entrada do ∆σz") << "botao_mec_solos" << "σz" << "zz1";
    }

    void focoTemAnelPreto()
    {
        QFETCH(QString, botao);
        QFETCH(QString, aba);
        QFETCH(QString, widget);
        QWidget* pagina = abrirAba(botao.toLatin1().constData(), aba);
        // Widgets report focus only in the active window, so the root window is activated before
        // focus is checked.
        raiz->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(raiz));
        QWidget* w = achar<QWidget>(pagina, widget);
        // Collects the colours of the outermost row and column on all four edges of a fresh grab;
        // exactly one colour is expected each time.
        auto anel = [&] {
            const QImage img = w->grab().toImage();
            QSet<QRgb> cores;
            for (int x = 0; x < img.width(); ++x)
                cores << img.pixel(x, 0) << img.pixel(x, img.height() - 1);
            for (int y = 0; y < img.height(); ++y)
                cores << img.pixel(0, y) << img.pixel(img.width() - 1, y);
            return cores;
        };
        w->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->hasFocus());
        QCOMPARE(anel(), QSet<QRgb>{qRgb(0, 0, 0)});
        // Moving the focus to "Voltar" takes it away from the widget under test, which lets the
        // ring return to d9d9d9, the root palette's window colour that launcher_test also expects.
        frame->findChild<QPushButton*>(QStringLiteral("botao_voltar"))->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!w->hasFocus());
        QCOMPARE(anel(), QSet<QRgb>{qRgb(0xd9, 0xd9, 0xd9)});
    }
};

// QTEST_MAIN creates the application and runs every private slot, each data-driven test once per
// row.
QTEST_MAIN(LegibilidadeTest)
#include "legibilidade_test.moc"
