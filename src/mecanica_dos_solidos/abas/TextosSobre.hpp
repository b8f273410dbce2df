#pragma once
// Texts of the About tab, kept together so that an installation changes them in one
// place. They name the program's fictional institution and team, no real one.
namespace mecanica_dos_solidos::sobre {

inline constexpr const char* kInstituicao = "Instituto Dravona de Engenharia Civil - Campus Pellwyn";
inline constexpr const char* kGrupo = "GECQ - Grupo de Estudos em Cálculo Estrutural Quarvel";
inline constexpr const char* kDesenvolvedores = "DESENVOLVEDORES";
inline constexpr const char* kDesenvolvedor1 = "Equipe de Desenvolvimento do Quarvel";
inline constexpr const char* kDesenvolvedor2 = "Colaboradores do Projeto Quarvel";
inline constexpr const char* kBotaoManual = "Acessar Manual do Quarvel";
inline constexpr const char* kArquivoManual = "ManualQuarvel.pdf";

}  // namespace mecanica_dos_solidos::sobre
