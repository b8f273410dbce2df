// The derivative with respect to x, by the rules of calculus applied to each
// instruction in order (forward mode): the code of f' is the code of f followed by one
// short block per instruction that computes its derivative from the instructions
// before it. Nothing is simplified, so that a formula that fails at a point (u'/(2√u)
// at u = 0, u'·u/|u| at u = 0) still fails there. Instructions that the result does
// not use are dropped at the end, so f' fails only where its own formula does.
#include "calculo_numerico/Calculos/expressao_codigo.hpp"

#include <cmath>
#include <numbers>

namespace calculo_numerico {

namespace {

using Indice = std::uint32_t;

class Derivador {
public:
    explicit Derivador(const std::vector<Instrucao>& f)
    {
        m_.codigo = f;
        d_.reserve(f.size());
        for (std::size_t k = 0; k < f.size(); ++k)
            d_.push_back(derivada(static_cast<Indice>(k)));
    }

    std::vector<Instrucao> resultado() const { return usadas(m_.codigo, d_.back()); }

private:
    Indice num(double v) { return m_.numero(v); }
    Indice soma(Indice a, Indice b) { return m_.binario(Op::Soma, a, b); }
    Indice dif(Indice a, Indice b) { return m_.binario(Op::Diferenca, a, b); }
    Indice mul(Indice a, Indice b) { return m_.binario(Op::Produto, a, b); }
    Indice quo(Indice a, Indice b) { return m_.binario(Op::Quociente, a, b); }
    Indice neg(Indice a) { return m_.unario(Op::Negativo, a); }
    Indice ln(Indice a) { return m_.unario(Op::Log, a); }
    Indice sqrt(Indice a) { return m_.unario(Op::Sqrt, a); }

    // d/dx of (instruction k); the instruction itself stays at index k.
    Indice derivada(Indice k)
    {
        const Instrucao i = m_.codigo[k];  // copy: the code grows below
        const Indice u = i.a, v = i.b;
        const Indice du = aridade(i.op) >= 1 ? d_[u] : 0;
        const Indice dv = aridade(i.op) == 2 ? d_[v] : 0;
        switch (i.op) {
        case Op::Numero: return num(0.0);
        case Op::Variavel: return num(1.0);
        case Op::Negativo: return neg(du);
        case Op::Soma: return soma(du, dv);
        case Op::Diferenca: return dif(du, dv);
        case Op::Produto: return soma(mul(du, v), mul(u, dv));
        case Op::Quociente: return quo(dif(mul(du, v), mul(u, dv)), mul(v, v));
        case Op::Potencia:
            if (!m_.codigo[v].temX)  // v · u^(v−1) · u′
                return mul(mul(v, m_.binario(Op::Potencia, u, dif(v, num(1.0)))), du);
            if (!m_.codigo[u].temX)  // u^v · ln u · v′
                return mul(mul(k, ln(u)), dv);
            // u^v · (v′ · ln u + v · u′ / u)
            return mul(k, soma(mul(dv, ln(u)), quo(mul(v, du), u)));
        case Op::Sqrt: return quo(du, mul(num(2.0), k));
        case Op::Exp: return mul(du, k);
        case Op::Log: return quo(du, u);
        case Op::LogBase: {
            // (ln u)′ ln v − ln u (ln v)′, over (ln v)²
            const Indice lu = ln(u), lv = ln(v);
            return quo(dif(mul(quo(du, u), lv), mul(lu, quo(dv, v))), mul(lv, lv));
        }
        case Op::Log10: return quo(du, mul(u, num(std::numbers::ln10)));
        case Op::Log2: return quo(du, mul(u, num(std::numbers::ln2)));
        case Op::Sin: return mul(du, m_.unario(Op::Cos, u));
        case Op::Cos: return neg(mul(du, m_.unario(Op::Sin, u)));
        case Op::Tan: return mul(du, soma(num(1.0), mul(k, k)));
        case Op::Asin: return quo(du, sqrt(dif(num(1.0), mul(u, u))));
        case Op::Acos: return neg(quo(du, sqrt(dif(num(1.0), mul(u, u)))));
        case Op::Atan: return quo(du, soma(num(1.0), mul(u, u)));
        case Op::Atan2: return quo(dif(mul(v, du), mul(u, dv)), soma(mul(u, u), mul(v, v)));
        case Op::Sinh: return mul(du, m_.unario(Op::Cosh, u));
        case Op::Cosh: return mul(du, m_.unario(Op::Sinh, u));
        case Op::Tanh: return mul(du, dif(num(1.0), mul(k, k)));
        case Op::Asinh: return quo(du, sqrt(soma(mul(u, u), num(1.0))));
        case Op::Acosh: return quo(du, sqrt(dif(mul(u, u), num(1.0))));
        case Op::Atanh: return quo(du, dif(num(1.0), mul(u, u)));
        case Op::Degrees: return mul(du, num(180.0 / std::numbers::pi));
        case Op::Radians: return mul(du, num(std::numbers::pi / 180.0));
        case Op::Abs: return quo(mul(du, u), k);
        case Op::Hypot: return quo(soma(mul(u, du), mul(v, dv)), k);
        }
        return num(0.0);
    }

    // The instructions that the one at `fim` reads, directly or not, renumbered in order.
    static std::vector<Instrucao> usadas(const std::vector<Instrucao>& c, Indice fim)
    {
        std::vector<char> usada(c.size(), 0);
        usada[fim] = 1;
        for (std::size_t k = fim + 1; k-- > 0;) {
            if (!usada[k])
                continue;
            const int n = aridade(c[k].op);
            if (n >= 1)
                usada[c[k].a] = 1;
            if (n == 2)
                usada[c[k].b] = 1;
        }
        std::vector<Indice> novo(c.size(), 0);
        std::vector<Instrucao> r;
        for (std::size_t k = 0; k <= fim; ++k) {
            if (!usada[k])
                continue;
            Instrucao i = c[k];
            i.a = novo[i.a];
            i.b = novo[i.b];
            novo[k] = static_cast<Indice>(r.size());
            r.push_back(i);
        }
        return r;
    }

    Montador m_;
    std::vector<Indice> d_;
};

}  // namespace

Expressao derivarFuncao(const Expressao& f)
{
    auto no = std::make_shared<No>();
    no->codigo = Derivador(f.raiz().codigo).resultado();
    return Expressao(std::move(no));
}

}  // namespace calculo_numerico
