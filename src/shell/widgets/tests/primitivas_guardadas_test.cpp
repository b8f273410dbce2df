// Radios, check boxes and entry frames copied from the store look as Fusion draws them
// directly, whatever state, palette or place they are drawn in.
#include "shell/widgets/primitivas_guardadas.hpp"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Preparo = std::function<void(QPainter&)>;

// One drawing to compare: a Fusion primitive and the option it is drawn with. The option sits
// behind a shared_ptr, so both passes built from one table entry draw from the same object.
// `vazio` marks cases where the direct drawing leaves the image untouched.
struct Caso {
    QStyle::PrimitiveElement elemento;
    std::shared_ptr<QStyleOption> opcao;
    bool vazio = false;  // Fusion draws nothing for it
};

// Indicator option for radios and check boxes. Only state and rectangle are set; every other field
// keeps QStyleOptionButton's default.
std::shared_ptr<QStyleOption> botao(QStyle::State estado, const QRect& r)
{
    auto o = std::make_shared<QStyleOptionButton>();
    o->state = estado;
    o->rect = r;
    return o;
}

// Push-button panel at a fixed rectangle inside the 60x40 image. `f` carries Flat or
// DefaultButton, and `fundo` becomes the Button colour the panel is filled with.
std::shared_ptr<QStyleOption> comando(QStyle::State estado, QStyleOptionButton::ButtonFeatures f, const QColor& fundo)
{
    auto o = std::make_shared<QStyleOptionButton>();
    o->state = estado;
    o->rect = QRect(4, 3, 48, 26);
    o->features = f;
    o->palette.setColor(QPalette::Button, fundo);
    return o;
}

// Line-edit panel option with a one-pixel line. `base` becomes the Base colour inside the frame,
// so each colour row asks for a different look.
std::shared_ptr<QStyleOption> quadro(QStyle::State estado, const QRect& r, const QColor& base)
{
    auto o = std::make_shared<QStyleOptionFrame>();
    o->state = estado;
    o->rect = r;
    o->lineWidth = 1;
    o->palette.setColor(QPalette::Base, base);
    return o;
}

}  // namespace

// These declarations let QFETCH pass Caso and Preparo through the test's data table.
Q_DECLARE_METATYPE(Caso)
Q_DECLARE_METATYPE(Preparo)

class PrimitivasGuardadasTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QStyle> fusion{QStyleFactory::create(QStringLiteral("Fusion"))};

    // Draws one case on a fresh 60x40 grey image, either straight through Fusion or through
    // widgets::desenharGuardado with the same Fusion call as its direct drawer. The two routes
    // differ only in the path taken. `preparo` transforms the painter first, so offset and scaled
    // painters are covered by the same code.
    QImage pintar(const Caso& c, const Preparo& preparo, bool guardado)
    {
        QImage img(60, 40, QImage::Format_ARGB32_Premultiplied);
        // The same grey fills every image here. comoFusion compares against it to tell whether
        // anything was drawn.
        img.fill(QColor(0xd9, 0xd9, 0xd9));
        QPainter p(&img);
        preparo(p);
        // The direct drawer ignores its own arguments' element and always draws `c.elemento`.
        // desenharGuardado decides which option and painter it is handed.
        auto direto = [&](const QStyleOption* o, QPainter* pp) { fusion->drawPrimitive(c.elemento, o, pp); };
        if (guardado)
            widgets::desenharGuardado(c.elemento, c.opcao.get(), &p, direto);
        else
            direto(c.opcao.get(), &p);
        return img;
    }

    // `desenho` on a grey image with a margin around `o`'s rectangle, under a clip with
    // `buraco` cut out of it when one is given.
    static QImage pintarEm(const QStyleOption& o, const QRect& buraco, const std::function<void(QPainter*)>& desenho)
    {
        // Every caller puts the rectangle at (2, 3), so a 6-pixel margin leaves 2 or 3 pixels
        // before it and 4 or 3 after it. For example, a 9x9 frame gets a 15x15 image.
        QImage img(o.rect.size() + QSize(6, 6), QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(0xd9, 0xd9, 0xd9));
        QPainter p(&img);
        // A null rectangle means no clip. Otherwise the clip is the whole image minus the hole, so
        // pixels inside the hole must stay grey on both routes.
        if (!buraco.isNull())
            p.setClipRegion(QRegion(img.rect()) - QRegion(buraco));
        desenho(&p);
        return img;
    }

    // Largest absolute difference in any of the four channels over all pixels; 0 means the images
    // match exactly. It walks `a`'s size, and every caller passes two images of the same size.
    static int maiorDiferenca(const QImage& a, const QImage& b)
    {
        int d = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                d = std::max({d, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            }
        return d;
    }

private slots:
    // 18 cases, times 3 painter set-ups, times 2 passes, make 108 rows.
    void comoFusion_data()
    {
        QTest::addColumn<Caso>("caso");
        QTest::addColumn<Preparo>("preparo");
        using S = QStyle;
        // `r` is the indicator rectangle and `e` the entry rectangle. "caixa maior" grows `r` to
        // 23x23 to ask for a size other than the usual one.
        const QRect r(7, 5, 17, 17);
        const QRect e(3, 4, 50, 25);
        const Preparo nada = [](QPainter&) {};
        const Preparo deslocado = [](QPainter& p) { p.translate(4, 3); };
        const Preparo ampliado = [](QPainter& p) { p.scale(1.5, 1.5); };
        // Enabled and active together form the normal state. The disabled rows leave both flags
        // out and keep only On or Raised.
        const S::State ativo = S::State_Enabled | S::State_Active;
        const struct {
            const char* nome;
            Caso caso;
        } casos[] = {
            {"radio vazio", {S::PE_IndicatorRadioButton, botao(ativo | S::State_Off, r)}},
            {"radio marcado", {S::PE_IndicatorRadioButton, botao(ativo | S::State_On, r)}},
            {"radio pressionado", {S::PE_IndicatorRadioButton, botao(ativo | S::State_On | S::State_Sunken, r)}},
            {"radio desabilitado", {S::PE_IndicatorRadioButton, botao(S::State_On, r)}},
            {"caixa vazia", {S::PE_IndicatorCheckBox, botao(ativo | S::State_Off, r)}},
            {"caixa marcada", {S::PE_IndicatorCheckBox, botao(ativo | S::State_On, r)}},
            {"caixa parcial", {S::PE_IndicatorCheckBox, botao(ativo | S::State_NoChange, r)}},
            {"caixa maior", {S::PE_IndicatorCheckBox, botao(ativo | S::State_On, r.adjusted(0, 0, 6, 6))}},
            {"entrada branca", {S::PE_PanelLineEdit, quadro(ativo, e, Qt::white)}},
            {"entrada cinza", {S::PE_PanelLineEdit, quadro(ativo, e, QColor(0xf0, 0xf0, 0xf0))}},
            {"entrada colorida", {S::PE_PanelLineEdit, quadro(ativo, e, QColor(0xff, 0xd7, 0x00))}},
            {"entrada desabilitada", {S::PE_PanelLineEdit, quadro(S::State_None, e, Qt::white)}},
            {"botão", {S::PE_PanelButtonCommand, comando(ativo | S::State_Raised, {}, QColor(0xd9, 0xd9, 0xd9))}},
            {"botão verde", {S::PE_PanelButtonCommand, comando(ativo | S::State_Raised, {}, QColor(0xa0, 0xe8, 0xaa))}},
            {"botão pressionado", {S::PE_PanelButtonCommand, comando(ativo | S::State_Sunken, {}, QColor(0xa0, 0xe8, 0xaa))}},
            {"botão padrão", {S::PE_PanelButtonCommand, comando(ativo | S::State_Raised, QStyleOptionButton::DefaultButton, QColor(0xa0, 0xe8, 0xaa))}},
            // Drawn only when pressed: after the raised green button it must not be taken for it.
            {"botão plano", {S::PE_PanelButtonCommand, comando(ativo | S::State_Raised, QStyleOptionButton::Flat, QColor(0xa0, 0xe8, 0xaa)), true}},
            {"botão desabilitado", {S::PE_PanelButtonCommand, comando(S::State_Raised, {}, QColor(0xa0, 0xe8, 0xaa))}},
        };
        // Twice each: the first drawing fills the store, the second copies from it; a
        // look taken for another's would show in the pixels.
        for (int vez = 1; vez <= 2; ++vez)
            for (const auto& c : casos) {
                // The row name carries the pass number. This keeps the 1 and 2 rows apart, and
                // data tags must differ.
                QTest::addRow("%s %d", c.nome, vez) << c.caso << nada;
                QTest::addRow("%s deslocado %d", c.nome, vez) << c.caso << deslocado;
                QTest::addRow("%s ampliado %d", c.nome, vez) << c.caso << ampliado;
            }
    }

    void comoFusion()
    {
        QFETCH(Caso, caso);
        QFETCH(Preparo, preparo);
        // The direct image is painted first. On the first pass of a case, the guarded call is then
        // the one that fills the store.
        const QImage direto = pintar(caso, preparo, false);
        const QImage guardado = pintar(caso, preparo, true);
        QImage fundo(direto.size(), direto.format());
        fundo.fill(QColor(0xd9, 0xd9, 0xd9));
        // The direct drawing must match the blank grey image exactly when `vazio` is set. The flat
        // button is thereby checked to draw nothing, so the guarded route may not show the raised
        // green button stored just before it.
        QCOMPARE(direto == fundo, caso.vazio);
        // A radio's antialiased rim is rounded once more when composed through the
        // pixmap: one level in 255 at most, where another look would differ by dozens.
        QVERIFY(maiorDiferenca(guardado, direto) <= 1);
    }

    // A palette changed in place between two paints gives the changed look, not the
    // look stored for its former colours.
    void paletaMudadaEntrePinturas()
    {
        // Options are kept behind a pointer so the palette can be changed on this same object
        // between paints.
        const auto o = quadro(QStyle::State_Enabled | QStyle::State_Active, QRect(3, 4, 50, 25), Qt::white);
        const Caso c{QStyle::PE_PanelLineEdit, o};
        const Preparo nada = [](QPainter&) {};
        // The first comparison stores the white look. Each later one must still match the direct
        // drawing to the pixel.
        QCOMPARE(maiorDiferenca(pintar(c, nada, true), pintar(c, nada, false)), 0);
        for (const QColor& cor : {QColor(0xff, 0xd7, 0x00), QColor(0x20, 0x40, 0xf0)}) {
            // Only the Base colour changes, in place, on the object that was already drawn. The
            // stored white look would differ from the direct drawing, and the exact 0 would catch
            // it.
            o->palette.setColor(QPalette::Base, cor);
            QCOMPARE(maiorDiferenca(pintar(c, nada, true), pintar(c, nada, false)), 0);
        }
    }

    // A notebook's pane, drawn full size from its small drawing, at sizes around and
    // far past the small one, whole and under a clip with the page cut out of it.
    void painelComoFusion_data()
    {
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<bool>("recortado");
        // 9x9 and 10x31 stay near the small drawing's size; 300x200 and 640x480 lie far beyond it.
        // Each size is drawn whole and clipped.
        for (const QSize t : {QSize(9, 9), QSize(10, 31), QSize(40, 30), QSize(37, 211), QSize(300, 200), QSize(640, 480)})
            for (const bool recortado : {false, true})
                QTest::addRow("%dx%d%s", t.width(), t.height(), recortado ? " recortado" : "") << t << recortado;
    }

    void painelComoFusion()
    {
        QFETCH(QSize, tamanho);
        QFETCH(bool, recortado);
        QStyleOptionTabWidgetFrame o;
        o.state = QStyle::State_Enabled | QStyle::State_Active;
        o.rect = QRect(QPoint(2, 3), tamanho);
        o.shape = QTabBar::RoundedNorth;
        // The line width comes from Fusion's own default frame width, so the direct drawing is
        // Fusion's ordinary pane.
        o.lineWidth = fusion->pixelMetric(QStyle::PM_DefaultFrameWidth);
        o.tabBarSize = QSize(120, 24);
        o.selectedTabRect = QRect(2, 0, 60, 24);
        // The hole is inset 5 pixels on each side. For 300x200 at (2, 3) it is QRect(7, 8, 290,
        // 190). For 9x9 the inset rectangle is inverted, so its QRegion is empty and the clip
        // covers the whole image.
        const QRect buraco = recortado ? o.rect.adjusted(5, 5, -5, -5) : QRect();
        auto direto = [&](const QStyleOption* oo, QPainter* p) { fusion->drawPrimitive(QStyle::PE_FrameTabWidget, oo, p); };
        const QImage esticado =
            pintarEm(o, buraco, [&](QPainter* p) { widgets::desenharEsticado(QStyle::PE_FrameTabWidget, &o, p, direto); });
        // Stretched panes must equal the direct drawing exactly. This is stricter than the
        // one-level allowance the indicators get.
        QCOMPARE(maiorDiferenca(esticado, pintarEm(o, buraco, [&](QPainter* p) { direto(&o, p); })), 0);
    }

    // Shaded boxes and panels, drawn full size from their small drawing: every depth of
    // edge the style draws so, sunken and raised, at the smallest size, rows as long as
    // a window, and under a clip with a hole in it.
    void molduraComoFusion_data()
    {
        QTest::addColumn<int>("forma");
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("meio");
        QTest::addColumn<bool>("afundada");
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<bool>("recortado");
        const struct {
            QFrame::Shape forma;
            int linha, meio;
        } molduras[] = {{QFrame::Box, 1, 0}, {QFrame::Box, 1, 1}, {QFrame::Box, 1, 2}, {QFrame::Box, 2, 0},
                        {QFrame::Panel, 1, 0}, {QFrame::Panel, 2, 0}, {QFrame::Panel, 4, 0}};
        for (const auto& m : molduras)
            for (const bool afundada : {true, false})
                for (const QSize t : {QSize(9, 9), QSize(10, 31), QSize(1340, 36), QSize(37, 211)})
                    for (const bool recortado : {false, true})
                        QTest::addRow("%s %d/%d %s %dx%d%s", m.forma == QFrame::Box ? "caixa" : "painel", m.linha,
                                      m.meio, afundada ? "afundada" : "saliente", t.width(), t.height(),
                                      recortado ? " recortada" : "")
                            << int(m.forma) << m.linha << m.meio << afundada << t << recortado;
    }

    void molduraComoFusion()
    {
        QFETCH(int, forma);
        QFETCH(int, linha);
        QFETCH(int, meio);
        QFETCH(bool, afundada);
        QFETCH(QSize, tamanho);
        QFETCH(bool, recortado);
        QStyleOptionFrame o;
        // Sunken or raised decides which edges take the light colour and which the dark.
        o.state = QStyle::State_Enabled | (afundada ? QStyle::State_Sunken : QStyle::State_Raised);
        o.rect = QRect(QPoint(2, 3), tamanho);
        o.frameShape = static_cast<QFrame::Shape>(forma);
        o.lineWidth = linha;
        o.midLineWidth = meio;
        // Light, Dark and Mid get three clearly different colours, so a line drawn in the wrong
        // colour or at the wrong depth changes pixels.
        o.palette.setColor(QPalette::Light, QColor(0xff, 0xff, 0xff));
        o.palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
        o.palette.setColor(QPalette::Mid, QColor(0xa0, 0x50, 0x50));
        // The hole is inset 1 pixel on the left, top and bottom and 3 on the right. For 9x9 at (2,
        // 3) it is QRect(3, 4, 5, 7).
        const QRect buraco = recortado ? o.rect.adjusted(1, 1, -3, -1) : QRect();
        auto direto = [&](const QStyleOption* oo, QPainter* p) { fusion->drawControl(QStyle::CE_ShapedFrame, oo, p); };
        const QImage direta = pintarEm(o, buraco, [&](QPainter* p) { direto(&o, p); });
        QImage fundo(direta.size(), direta.format());
        fundo.fill(QColor(0xd9, 0xd9, 0xd9));
        // The direct frame must draw something. Otherwise an empty stretched drawing could match
        // an equally empty direct one.
        QVERIFY(direta != fundo);
        const QImage esticada =
            pintarEm(o, buraco, [&](QPainter* p) { widgets::desenharEsticado(QStyle::CE_ShapedFrame, &o, p, direto); });
        QCOMPARE(maiorDiferenca(esticada, direta), 0);
    }
};

// QTEST_MAIN creates the application object that the Fusion style and the painters run under.
QTEST_MAIN(PrimitivasGuardadasTest)
#include "primitivas_guardadas_test.moc"
