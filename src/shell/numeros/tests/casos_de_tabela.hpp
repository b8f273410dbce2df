// Pieces for the PrintTo and name generators of table tests, so that a case reads the same
// in the test listing, in ctest's names and in a failure message.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "shell/numeros/texto.hpp"

namespace casos {

// A typed text between quotes, on one line: the listing that ctest reads is one case per
// line, so line breaks and other control characters are written as escapes.
inline std::string citado(std::string_view texto)
{
    std::string s = "\"";
    for (const char ch : texto) {
        switch (ch) {
        case '\n': s += "\\n"; break;
        case '\t': s += "\\t"; break;
        case '\r': s += "\\r"; break;
        case '"': s += "\\\""; break;
        case '\\': s += "\\\\"; break;
        default:
            if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) {
                char esc[5];
                std::snprintf(esc, sizeof esc, "\\x%02X", static_cast<unsigned char>(ch));
                s += esc;
            } else {
                s += ch;
            }
        }
    }
    return s + "\"";
}

// A number as the shortest text that reads back the same double, whole numbers without
// their ".0" ("70", "2.5", "1e+300").
inline std::string numero(double v)
{
    std::string s = numeros::curto(v);
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0)
        s.resize(s.size() - 2);
    return s;
}

// A label made into a test name: letters and digits stay, every other run becomes one
// "_", none at the ends. A leading minus sign becomes "m" and a decimal point between digits
// "p", so "-2.5", "2.5" and "25" keep apart.
inline std::string identificador(std::string_view rotulo)
{
    auto alnum = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    auto digito = [](char c) { return c >= '0' && c <= '9'; };
    std::string s;
    bool separar = false;
    for (std::size_t i = 0; i < rotulo.size(); ++i) {
        const char c = rotulo[i];
        const bool antesDigito = i + 1 < rotulo.size() && digito(rotulo[i + 1]);
        const bool depoisDigito = i > 0 && digito(rotulo[i - 1]);
        std::string parte;
        if (alnum(c))
            parte = c;
        else if (c == '-' && i + 1 < rotulo.size() && alnum(rotulo[i + 1]) && (i == 0 || !alnum(rotulo[i - 1])))
            parte = "m";
        else if (c == '.' && depoisDigito && antesDigito)
            parte = "p";
        if (parte.empty()) {
            separar = !s.empty();
            continue;
        }
        if (separar)
            s += '_';
        separar = false;
        s += parte;
    }
    return s.empty() ? "vazio" : s;
}

}  // namespace casos
