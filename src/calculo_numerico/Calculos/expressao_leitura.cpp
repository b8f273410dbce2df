// Reading of function, list, matrix and number texts. A recursive-descent parser over a
// token stream that is read once from left to right; every level of nesting
// (parentheses, function arguments, the right side of "**", brackets) is counted, and
// a text nested deeper than any formula needs is rejected before it can exhaust the stack.
#include "calculo_numerico/Calculos/expressao_codigo.hpp"
#include "shell/numeros/leitura.hpp"

#include <numbers>
#include <optional>
#include <string>

namespace calculo_numerico {

namespace {

constexpr int profundidadeMaxima = 200;

[[noreturn]] void rejeitar(const std::string& motivo)
{
    throw Rejeicao(motivo);
}

bool digito(char c)
{
    return c >= '0' && c <= '9';
}

bool inicioDeNome(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool branco(char c)
{
    return c == ' ' || c == '\t';
}

enum class Token {
    Fim,
    Numero,
    Nome,
    Mais,
    Menos,
    Vezes,
    Barra,
    DuploAsterisco,
    AbreParentese,
    FechaParentese,
    AbreColchete,
    FechaColchete,
    Virgula,
};

struct Constante {
    std::string_view nome;
    double valor;
};

constexpr Constante constantes[] = {
    {"pi", std::numbers::pi},
    {"e", std::numbers::e},
    {"tau", 2 * std::numbers::pi},
};

struct Funcao {
    std::string_view nome;
    Op op;
    int argumentos;
};

constexpr Funcao funcoes[] = {
    {"sqrt", Op::Sqrt, 1},     {"exp", Op::Exp, 1},         {"log", Op::Log, 1},
    {"log", Op::LogBase, 2},   {"log10", Op::Log10, 1},     {"log2", Op::Log2, 1},
    {"sin", Op::Sin, 1},       {"cos", Op::Cos, 1},         {"tan", Op::Tan, 1},
    {"asin", Op::Asin, 1},     {"acos", Op::Acos, 1},       {"atan", Op::Atan, 1},
    {"atan2", Op::Atan2, 2},   {"sinh", Op::Sinh, 1},       {"cosh", Op::Cosh, 1},
    {"tanh", Op::Tanh, 1},     {"asinh", Op::Asinh, 1},     {"acosh", Op::Acosh, 1},
    {"atanh", Op::Atanh, 1},   {"degrees", Op::Degrees, 1}, {"radians", Op::Radians, 1},
    {"abs", Op::Abs, 1},       {"fabs", Op::Abs, 1},        {"pow", Op::Potencia, 2},
    {"hypot", Op::Hypot, 2},
};

bool ehFuncao(std::string_view nome)
{
    for (const Funcao& f : funcoes)
        if (f.nome == nome)
            return true;
    return false;
}

// A value of a list text: a number or a bracketed sequence of values. A number keeps
// its compiled expression: it is evaluated only once the whole text has been read and
// its shape accepted, so a malformed text is always a rejection.
struct Valor {
    bool sequencia = false;
    std::vector<Instrucao> codigo;
    std::vector<Valor> itens;
};

class Leitor {
public:
    Leitor(std::string_view texto, bool aceitaX)
        : texto_(texto)
        , aceitaX_(aceitaX)
    {
        avancar();
    }

    // A whole function text.
    Expressao funcao()
    {
        expressao();  // its value is the last instruction
        if (token_ != Token::Fim)
            rejeitar(textoInesperado());
        auto no = std::make_shared<No>();
        no->codigo = std::move(m_.codigo);
        return Expressao(std::move(no));
    }

    // A whole list text: a value, or values separated by commas outside all brackets.
    Valor lista()
    {
        Valor v = valor();
        if (token_ == Token::Virgula) {
            Valor seq;
            seq.sequencia = true;
            seq.itens.push_back(std::move(v));
            while (token_ == Token::Virgula) {
                avancar();
                if (token_ == Token::Fim)
                    break;
                seq.itens.push_back(valor());
            }
            v = std::move(seq);
        }
        if (token_ != Token::Fim)
            rejeitar(textoInesperado());
        return v;
    }

private:
    class Nivel {
    public:
        explicit Nivel(int& profundidade)
            : p_(profundidade)
        {
            if (++p_ > profundidadeMaxima)
                rejeitar("aninhamento profundo demais");
        }
        ~Nivel() { --p_; }
        Nivel(const Nivel&) = delete;
        Nivel& operator=(const Nivel&) = delete;

    private:
        int& p_;
    };

    std::string textoInesperado() const
    {
        if (token_ == Token::Fim)
            return "o texto termina antes do fim da expressão";
        return "texto inesperado na posição " + std::to_string(inicio_ + 1);
    }

    void avancar()
    {
        const std::size_t n = texto_.size();
        while (pos_ < n && branco(texto_[pos_]))
            ++pos_;
        inicio_ = pos_;
        if (pos_ == n) {
            token_ = Token::Fim;
            return;
        }
        const char c = texto_[pos_];
        if (digito(c) || (c == '.' && pos_ + 1 < n && digito(texto_[pos_ + 1]))) {
            lerNumeroToken();
            return;
        }
        if (inicioDeNome(c)) {
            std::size_t fim = pos_ + 1;
            while (fim < n && (inicioDeNome(texto_[fim]) || digito(texto_[fim])))
                ++fim;
            nome_ = texto_.substr(pos_, fim - pos_);
            pos_ = fim;
            token_ = Token::Nome;
            return;
        }
        ++pos_;
        switch (c) {
        case '+': token_ = Token::Mais; return;
        case '-': token_ = Token::Menos; return;
        case '/': token_ = Token::Barra; return;
        case '(': token_ = Token::AbreParentese; return;
        case ')': token_ = Token::FechaParentese; return;
        case '[': token_ = Token::AbreColchete; return;
        case ']': token_ = Token::FechaColchete; return;
        case ',': token_ = Token::Virgula; return;
        case '*':
            if (pos_ < n && texto_[pos_] == '*') {
                ++pos_;
                token_ = Token::DuploAsterisco;
            } else {
                token_ = Token::Vezes;
            }
            return;
        default: break;
        }
        rejeitar("caractere inválido na posição " + std::to_string(inicio_ + 1));
    }

    // digits [. digits] [(e|E) [sign] digits], digits on at least one side of the point.
    void lerNumeroToken()
    {
        const std::size_t n = texto_.size();
        std::size_t fim = pos_;
        while (fim < n && digito(texto_[fim]))
            ++fim;
        if (fim < n && texto_[fim] == '.') {
            ++fim;
            while (fim < n && digito(texto_[fim]))
                ++fim;
        }
        if (fim < n && (texto_[fim] == 'e' || texto_[fim] == 'E')) {
            std::size_t k = fim + 1;
            if (k < n && (texto_[k] == '+' || texto_[k] == '-'))
                ++k;
            if (k < n && digito(texto_[k])) {
                while (k < n && digito(texto_[k]))
                    ++k;
                fim = k;
            }
        }
        // "2e", "3pi", "2x": a number glued to a name is never a product.
        if (fim < n && (inicioDeNome(texto_[fim]) || digito(texto_[fim])))
            rejeitar("número seguido de nome na posição " + std::to_string(pos_ + 1));
        const auto v = numeros::converterDecimal(texto_.substr(pos_, fim - pos_));
        if (!v)
            rejeitar("número ilegível na posição " + std::to_string(pos_ + 1));
        numero_ = *v;
        pos_ = fim;
        token_ = Token::Numero;
    }

    void esperar(Token t, const char* oque)
    {
        if (token_ != t)
            rejeitar(std::string("esperado \"") + oque + "\" na posição " + std::to_string(inicio_ + 1));
        avancar();
    }

    // Sums and differences, left to right.
    std::uint32_t expressao()
    {
        std::uint32_t r = termo();
        while (token_ == Token::Mais || token_ == Token::Menos) {
            const Op op = token_ == Token::Mais ? Op::Soma : Op::Diferenca;
            avancar();
            const std::uint32_t s = termo();
            r = m_.binario(op, r, s);
        }
        return r;
    }

    // Products and quotients, left to right.
    std::uint32_t termo()
    {
        std::uint32_t r = sinais();
        while (token_ == Token::Vezes || token_ == Token::Barra) {
            const Op op = token_ == Token::Vezes ? Op::Produto : Op::Quociente;
            avancar();
            const std::uint32_t s = sinais();
            r = m_.binario(op, r, s);
        }
        return r;
    }

    // Any number of signs in front of a power. Pairs of minus signs cancel exactly in
    // IEEE arithmetic, and a plus sign changes nothing, so at most one negation is kept.
    std::uint32_t sinais()
    {
        Nivel nivel(profundidade_);
        bool negativo = false;
        while (token_ == Token::Mais || token_ == Token::Menos) {
            if (token_ == Token::Menos)
                negativo = !negativo;
            avancar();
        }
        const std::uint32_t r = potencia();
        return negativo ? m_.unario(Op::Negativo, r) : r;
    }

    // "**" binds tighter than a sign on its left and groups right to left; its right
    // operand may start with signs ("2**-1").
    std::uint32_t potencia()
    {
        const std::uint32_t base = operando();
        if (token_ != Token::DuploAsterisco)
            return base;
        avancar();
        const std::uint32_t expoente = sinais();
        return m_.binario(Op::Potencia, base, expoente);
    }

    std::uint32_t operando()
    {
        switch (token_) {
        case Token::Numero: {
            const double v = numero_;
            avancar();
            return m_.numero(v);
        }
        case Token::AbreParentese: {
            avancar();
            const std::uint32_t r = expressao();
            esperar(Token::FechaParentese, ")");
            return r;
        }
        case Token::Nome: return nomeado();
        case Token::Fim: rejeitar(inicio_ == 0 ? "texto vazio" : textoInesperado());
        default: rejeitar(textoInesperado());
        }
    }

    std::uint32_t nomeado()
    {
        const std::string_view nome = nome_;
        const std::size_t onde = inicio_;
        avancar();
        if (nome == "x" && aceitaX_)
            return m_.variavel();
        for (const Constante& c : constantes)
            if (c.nome == nome)
                return m_.numero(c.valor);
        if (!ehFuncao(nome) || token_ != Token::AbreParentese)
            rejeitar("nome desconhecido \"" + std::string(nome) + "\" na posição " + std::to_string(onde + 1));
        avancar();
        const std::uint32_t u = expressao();
        std::uint32_t v = 0;
        int argumentos = 1;
        if (token_ == Token::Virgula) {
            avancar();
            v = expressao();
            argumentos = 2;
        }
        esperar(Token::FechaParentese, ")");
        for (const Funcao& f : funcoes)
            if (f.nome == nome && f.argumentos == argumentos)
                return m_.operacao(f.op, u, v);
        rejeitar("número errado de argumentos em " + std::string(nome));
    }

    Valor valor()
    {
        if (token_ == Token::AbreColchete) {
            Nivel nivel(profundidade_);
            avancar();
            Valor seq;
            seq.sequencia = true;
            if (token_ != Token::FechaColchete) {
                seq.itens.push_back(valor());
                while (token_ == Token::Virgula) {
                    avancar();
                    if (token_ == Token::FechaColchete)
                        break;
                    seq.itens.push_back(valor());
                }
            }
            esperar(Token::FechaColchete, "]");
            return seq;
        }
        // A number of a list is an expression without x.
        m_.codigo.clear();
        expressao();
        Valor v;
        v.codigo = std::move(m_.codigo);
        m_.codigo.clear();
        return v;
    }

    std::string_view texto_;
    bool aceitaX_;
    std::size_t pos_ = 0;
    std::size_t inicio_ = 0;
    Token token_ = Token::Fim;
    double numero_ = 0;
    std::string_view nome_;
    int profundidade_ = 0;
    Montador m_;
};

void soNumeros(const Valor& seq)
{
    for (const Valor& v : seq.itens)
        if (v.sequencia)
            rejeitar("lista dentro de lista");
}

// A sequence of numbers whose shape has been accepted; throws FalhaAvaliacao.
std::vector<double> avaliar(const Valor& seq)
{
    std::vector<double> r;
    r.reserve(seq.itens.size());
    for (const Valor& v : seq.itens)
        r.push_back(executar(v.codigo, 0.0));
    return r;
}

// Only these characters can make up a signed number; anything else (line breaks
// included, which the plain conversion would trim) is rejected up front.
bool soCaracteres(std::string_view texto, std::string_view permitidos)
{
    for (char c : texto)
        if (permitidos.find(c) == std::string_view::npos)
            return false;
    return true;
}

}  // namespace

Expressao lerFuncao(std::string_view texto)
{
    return Leitor(texto, true).funcao();
}

std::vector<double> lerLista(std::string_view texto)
{
    const Valor v = Leitor(texto, false).lista();
    if (!v.sequencia)
        rejeitar("um número sozinho não é uma lista");
    soNumeros(v);
    return avaliar(v);
}

std::vector<std::vector<double>> lerMatriz(std::string_view texto)
{
    const Valor v = Leitor(texto, false).lista();
    if (!v.sequencia || v.itens.empty())
        rejeitar("a matriz não tem linhas");
    for (const Valor& linha : v.itens) {
        if (!linha.sequencia)
            rejeitar("a matriz deve ser uma sequência de linhas");
        soNumeros(linha);
        if (linha.itens.size() != v.itens.front().itens.size())
            rejeitar("linhas de tamanhos diferentes");
    }
    std::vector<std::vector<double>> linhas;
    linhas.reserve(v.itens.size());
    for (const Valor& linha : v.itens)
        linhas.push_back(avaliar(linha));
    return linhas;
}

double lerNumero(std::string_view texto)
{
    std::optional<double> v;
    if (soCaracteres(texto, "0123456789+-.eE \t"))
        v = numeros::converterDecimal(texto);
    if (!v)
        rejeitar("número ilegível: \"" + std::string(texto.substr(0, 40)) + "\"");
    return *v;
}

long long lerInteiro(std::string_view texto)
{
    std::optional<long long> v;
    if (soCaracteres(texto, "0123456789+- \t"))
        v = numeros::converterInteiro(texto);
    if (!v)
        rejeitar("número inteiro ilegível: \"" + std::string(texto.substr(0, 40)) + "\"");
    return *v;
}

}  // namespace calculo_numerico
