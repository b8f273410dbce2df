// Time from a click on a launcher button until the discipline window is built and
// painted on screen, then "Voltar" (not timed); and from a press of a soil-mechanics
// plot button until its figure is painted on screen.
#include "app/launcher/Quarvel.hpp"
#include "shell/widgets/entrada.hpp"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

QWidget* raiz = nullptr;

// Runs the event loop, as it runs once a click handler returns, until `alvo` or a
// widget inside it has been painted into the window's backing store, and the rest of
// that paint is done. A grab would not do: it paints a widget before its layouts and
// placements have run, and into a fresh pixmap every time.
void pintarNaTela(QWidget* alvo)
{
    struct Pintura : QObject {
        QWidget* alvo = nullptr;
        bool feita = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && o->isWidgetType()) {
                auto* w = static_cast<QWidget*>(o);
                feita = feita || w == alvo || alvo->isAncestorOf(w);
            }
            return false;
        }
    } pintura;
    pintura.alvo = alvo;
    qApp->installEventFilter(&pintura);
    while (!pintura.feita)
        QCoreApplication::processEvents();
    qApp->removeEventFilter(&pintura);
}

// "Voltar", as the user leaves a window: it also gives the launcher buttons back.
void voltar(QWidget* frame)
{
    frame->findChild<QPushButton*>(QStringLiteral("botao_voltar"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void abrir(benchmark::State& estado, const char* botao)
{
    auto* b = raiz->findChild<QPushButton*>(QString::fromLatin1(botao));
    for (auto _ : estado) {
        b->click();
        auto* frame = raiz->findChild<QWidget*>(QStringLiteral("frame_principal"));
        pintarNaTela(frame);
        estado.PauseTiming();
        voltar(frame);
        estado.ResumeTiming();
    }
}

void JanelaSolidos(benchmark::State& estado) { abrir(estado, "botao_mec_solidos"); }
void JanelaSolos(benchmark::State& estado) { abrir(estado, "botao_mec_solos"); }
void JanelaMateriais(benchmark::State& estado) { abrir(estado, "botao_materiais"); }
void JanelaMadeira(benchmark::State& estado) { abrir(estado, "botao_madeira"); }
void JanelaCalculoNumerico(benchmark::State& estado) { abrir(estado, "botao_cn"); }

BENCHMARK(JanelaSolidos)->Unit(benchmark::kMillisecond);
BENCHMARK(JanelaSolos)->Unit(benchmark::kMillisecond);
BENCHMARK(JanelaMateriais)->Unit(benchmark::kMillisecond);
BENCHMARK(JanelaMadeira)->Unit(benchmark::kMillisecond);
BENCHMARK(JanelaCalculoNumerico)->Unit(benchmark::kMillisecond);

// The soil-mechanics window on tab `indice` with the entries filled; each press of
// `botao` is timed until the area `canvas` is painted with the new figure.
void plotar(benchmark::State& estado, int indice, const std::vector<std::pair<const char*, const char*>>& entradas,
            const char* botao, const char* canvas)
{
    raiz->findChild<QPushButton*>(QStringLiteral("botao_mec_solos"))->click();
    auto* frame = raiz->findChild<QWidget*>(QStringLiteral("frame_principal"));
    frame->findChild<QTabWidget*>(QStringLiteral("TNotebook1"))->setCurrentIndex(indice);
    for (const auto& [nome, valor] : entradas)
        frame->findChild<widgets::Entrada*>(QString::fromLatin1(nome))->setText(QString::fromUtf8(valor));
    auto* b = frame->findChild<QPushButton*>(QString::fromLatin1(botao));
    auto* area = frame->findChild<QWidget*>(QString::fromLatin1(canvas));
    pintarNaTela(frame);
    for (auto _ : estado) {
        b->click();
        pintarNaTela(area);  // after the figure's queued replot
    }
    voltar(frame);
}

void Plotar1(benchmark::State& estado)
{
    plotar(estado, 3, {{"recbC", "1"}, {"recbt", "1"}, {"recbH", "1"}}, "plotar1", "recalquecanvas");
}
void Plotar2(benchmark::State& estado)
{
    plotar(estado, 3, {{"reccC", "1"}, {"reccT", "1"}, {"reccH", "1"}}, "plotar2", "recalquecanvas");
}
void Compactacao(benchmark::State& estado)
{
    plotar(estado, 1,
           {{"teor1", "10"}, {"teor2", "12"}, {"teor3", "14"}, {"teor4", "16"}, {"teor5", "18"},
            {"meas1", "1.60"}, {"meas2", "1.70"}, {"meas3", "1.75"}, {"meas4", "1.72"}, {"meas5", "1.62"}},
           "calcular13", "Canvas5");
}

BENCHMARK(Plotar1)->Unit(benchmark::kMillisecond);
BENCHMARK(Plotar2)->Unit(benchmark::kMillisecond);
BENCHMARK(Compactacao)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QUARVEL_TELA_OFFSCREEN);
    const auto app = shell::criarAplicacao(argc, argv);
    raiz = shell::construirRaiz(QSize(1920, 1080));
    raiz->show();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete raiz;
    return 0;
}
