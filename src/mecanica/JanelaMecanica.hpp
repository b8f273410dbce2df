#pragma once
// The mechanics window, one builder for both mechanics disciplines. It holds ten tab
// frames but builds and shows only the tabs of the discipline that opened it; each
// tab's widgets and handlers live in their own class under abas/.
#include "mecanica_dos_solidos/calculos/Constantes.hpp"
#include "shell/MolduraDisciplina.hpp"

#include <QString>

#include <functional>
#include <vector>

namespace mecanica_dos_solidos {

class AbaCGMI;
class AbaNormal;
class AbaTorcao;
class AbaSobre;

enum class Disciplina { Solidos, Solos };

class JanelaMecanica : public shell::MolduraDisciplina {
public:
    JanelaMecanica(QWidget* top, Disciplina disciplina);

    // Tab frames; those of the other discipline are never built and stay null.
    QWidget* TNotebook1_t0 = nullptr;  // CG&MI
    QWidget* TNotebook1_t1 = nullptr;  // Círculo de Mohr EP
    QWidget* TNotebook1_t2 = nullptr;  // Círculo de Mohr EGT
    QWidget* TNotebook1_t3 = nullptr;  // Torção em Eixos E.I.
    QWidget* TNotebook1_t4 = nullptr;  // Esforço Normal em Eixos E.I.
    QWidget* TNotebook1_t5 = nullptr;  // ∆σz em Massa de Solo
    QWidget* TNotebook1_t6 = nullptr;  // Curva de Compactação
    QWidget* TNotebook1_t7 = nullptr;  // Diagrama de Tensões Efetivas
    QWidget* TNotebook1_t8 = nullptr;  // Adensamento
    QWidget* TNotebook1_t9 = nullptr;  // Sobre

    AbaCGMI* cgmi = nullptr;
    AbaTorcao* torcao = nullptr;
    AbaNormal* normal = nullptr;
    AbaSobre* sobre = nullptr;

private:
    // Adds a tab frame ("#d9d9d9", 3 pixels inside the notebook page) under `titulo`.
    QWidget* adicionarAba(const char* nome, const QString& titulo);
    // Tab contents not built yet.
    void adiar(QWidget* frame, std::function<void()> construir);
    void construirAba(int indice);

    struct Pendente {
        QWidget* frame;
        std::function<void()> construir;
    };
    std::vector<Pendente> pendentes_;
};

}  // namespace mecanica_dos_solidos
