// Time from a click on a mechanics launcher button until the window is built and
// painted once, then "Voltar" (not timed).
#include "app/launcher/Quarvel.hpp"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

QWidget* raiz = nullptr;

void abrir(benchmark::State& estado, const char* botao)
{
    auto* b = raiz->findChild<QPushButton*>(QString::fromLatin1(botao));
    for (auto _ : estado) {
        b->click();
        auto* frame = raiz->findChild<QWidget*>(QStringLiteral("frame_principal"));
        frame->grab();  // lay out and paint what the user sees first
        estado.PauseTiming();
        delete frame;
        QCoreApplication::processEvents();
        estado.ResumeTiming();
    }
}

void JanelaSolidos(benchmark::State& estado) { abrir(estado, "botao_mec_solidos"); }
void JanelaSolos(benchmark::State& estado) { abrir(estado, "botao_mec_solos"); }

BENCHMARK(JanelaSolidos)->Unit(benchmark::kMillisecond);
BENCHMARK(JanelaSolos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    shell::prepararAplicacao();
    raiz = shell::construirRaiz(QSize(1920, 1080));
    raiz->show();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete raiz;
    return 0;
}
