#pragma once
#include "shell/numeros/angulos.hpp"

namespace mecanica_dos_solidos {

// The solid-mechanics computations read the degree in radians as their own constant.
using numeros::radiano;

}  // namespace mecanica_dos_solidos
