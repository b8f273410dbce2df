/*
 * Builds the Qt input groups of the timber pages and turns what was typed into record values.
 * GrupoEntradas is a titled frame with a grid. Its entrada method and the local linhaLista helper
 * each place a caption and a control on a given grid row. Each subclass fills its rows in its
 * constructor, and its dados() copies the current texts, as they stand, into its record.
 * EntradasMadeira creates the three groups and has disporGrupos set them in one row.
 */
#include "estruturas_de_madeira/GruposDeEntrada.hpp"

#include <QGridLayout>
#include <QLabel>

#include "estruturas_de_madeira/util/calculos/Tabelas.hpp"
#include "shell/pagina/Criar.hpp"

namespace estruturas_de_madeira {

namespace {

// Uses the explicit size because a string_view need not end in a null character, and the table
// strings are read as UTF-8.
QString texto(std::string_view t)
{
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// Reverse of the overload above: Qt's toStdString yields UTF-8, so the records get the typed text
// byte for byte.
std::string texto(const QString& t)
{
    return t.toStdString();
}

// Templated on N so any std::array of names fits: the fixed tables and the class names gathered in
// GrupoMadeira. The list is returned so the caller can keep the pointer it reads later.
template <std::size_t N>
widgets::Lista* linhaLista(QWidget* grupo, QGridLayout* grade, int linha, const QString& legenda,
                           const char* nome, const std::array<std::string_view, N>& itens)
{
    auto* lista = new widgets::Lista(widgets::Lista::Modo::Editavel, grupo);
    lista->setObjectName(QString::fromLatin1(nome));
    for (std::string_view item : itens)
        lista->addItem(texto(item));
    // Twenty characters wide, whatever the items, like the entries beside it.
    lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lista->setMinimumContentsLength(20);
    lista->setCurrentIndex(-1);  // starts empty: nothing is chosen for the user
    // Index -1 alone does not clear an editable list's line, so its text is emptied as well.
    lista->setTexto(QString());
    pagina::linhaDeEntrada(grade, linha, pagina::legenda(legenda, grupo), lista);
    return lista;
}

}  // namespace

// The base gets an empty title and setTitulo sets the real one. The grid belongs to this frame,
// and every later row goes into it.
GrupoEntradas::GrupoEntradas(QWidget* pai, const char* nome, const QString& titulo)
    : MolduraRotulo(QString(), pai)
{
    setObjectName(QString::fromLatin1(nome));
    setTitulo(titulo);
    pagina::configureFrameDados(this);
    grade = new QGridLayout(this);
    grade->setSpacing(0);
    // A group stretched to the height of its neighbours keeps its rows at the top.
    grade->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The caller picks the row, so groups may leave rows empty. GrupoCarregamento skips row 3.
widgets::Entrada* GrupoEntradas::entrada(int linha, const QString& legenda, const char* nome)
{
    auto* entry = new widgets::Entrada(this);
    entry->setObjectName(QString::fromLatin1(nome));
    pagina::configureEntry(entry);
    QLabel* rotulo = pagina::legenda(legenda, this);
    // A caption of several lines stays at the west side, its lines centred on each other.
    if (legenda.contains(QLatin1Char('\n')))
        rotulo->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    pagina::linhaDeEntrada(grade, linha, rotulo, entry);
    return entry;
}

// Rows start at 1, so row 0 of this group stays empty.
GrupoCarcGeometricas::GrupoCarcGeometricas(QWidget* pai)
    : GrupoEntradas(pai, "frame_carc_geometricas", QStringLiteral("Características geométricas"))
{
    entry_largura = entrada(1, QStringLiteral("Largura L (cm)"), "entry_largura");
    entry_comprimento = entrada(2, QStringLiteral("Comprimento C (cm)"), "entry_comprimento");
    entry_altura = entrada(3, QStringLiteral("Altura H (cm)"), "entry_altura");
}

// The brace order must match the record's field order: width, length, height.
CarcGeometricas GrupoCarcGeometricas::dados() const
{
    return {texto(entry_largura->text()), texto(entry_comprimento->text()),
            texto(entry_altura->text())};
}

GrupoCarregamento::GrupoCarregamento(QWidget* pai, const QString& legendaNg,
                                     const QString& legendaNq)
    : GrupoEntradas(pai, "frame_carregamento", QStringLiteral("Dados sobre os carregamentos"))
{
    entry_acao_permanente = entrada(1, legendaNg, "entry_acao_permanente");
    entry_acao_variavel = entrada(2, legendaNq, "entry_acao_variavel");
    // Row 4, which leaves row 3 empty between the variable load and this list.
    combo_classe_carregamento =
        linhaLista(this, grade, 4, QStringLiteral("Classe de carregamento"),
                   "combo_classe_carregamento", Tabelas::listClasseCarrg);
    entry_maj_ng = entrada(5, QStringLiteral("Coef. de majoração da carga Ng"), "entry_maj_ng");
    entry_maj_nq = entrada(6, QStringLiteral("Coef. de majoração da carga Nq"), "entry_maj_nq");
}

// Brace order: permanent load, variable load, load class, Ng factor, Nq factor.
DadosCarregamento GrupoCarregamento::dados() const
{
    return {texto(entry_acao_permanente->text()), texto(entry_acao_variavel->text()),
            texto(combo_classe_carregamento->texto()), texto(entry_maj_ng->text()),
            texto(entry_maj_nq->text())};
}

GrupoMadeira::GrupoMadeira(QWidget* pai)
    : GrupoEntradas(pai, "frame_madeira", QStringLiteral("Dados da madeira"))
{

    // Each radio is registered with its own caption, and that caption is what valor() hands to
    // dados().
    selected_tipo_madeira = new widgets::GrupoRadio(this);
    selected_tipo_madeira->setObjectName(QStringLiteral("selected_tipo_madeira"));
    // Radio i goes to grid row i, column 1, inside its own margin cell.
    for (int i = 0; i < static_cast<int>(Tabelas::listTipomadeira.size()); ++i) {
        const QString rotulo = texto(Tabelas::listTipomadeira[static_cast<std::size_t>(i)]);
        auto* radio = new widgets::Radio(rotulo, this);
        radio->setObjectName(QStringLiteral("radio_tipo_madeira_%1").arg(i));
        selected_tipo_madeira->adicionar(radio, rotulo);
        // Its own cell: column 1, 4 pixels above and below, aligned west.
        auto* celula = new QWidget(this);
        auto* margem = new QGridLayout(celula);
        margem->setContentsMargins(0, 4, 0, 4);
        margem->addWidget(radio, 0, 0, Qt::AlignLeft);
        grade->addWidget(celula, i, 1, Qt::AlignLeft);
    }
    // No control is passed, because the radios already fill column 1 from row 0 down.
    pagina::linhaDeEntrada(grade, 0, pagina::legenda(QStringLiteral("Tipo de madeira"), this), nullptr);

    // The size comes from the table at compile time. Only each entry's nome is copied, so the list
    // shows the class names.
    std::array<std::string_view, Tabelas::dicionario_resistencias_caracteristicas.size()> classes{};
    for (std::size_t i = 0; i < classes.size(); ++i)
        classes[i] = Tabelas::dicionario_resistencias_caracteristicas[i].nome;
    combo_classe_umidade = linhaLista(this, grade, 4, QStringLiteral("Classe de umidade"),
                                      "combo_classe_umidade", Tabelas::listClasseUmidade);
    combo_classe_resistencia = linhaLista(this, grade, 5, QStringLiteral("Classe de resistência"),
                                          "combo_classe_resistencia", classes);
}

DadosDaMadeira GrupoMadeira::dados() const
{
    return {texto(selected_tipo_madeira->valor()), texto(combo_classe_umidade->texto()),
            texto(combo_classe_resistencia->texto())};
}

void disporGrupos(QWidget* frame1, QWidget* primeiro, QWidget* segundo, QWidget* terceiro)
{
    // The grid belongs to frame1 and has no margins or spacing, so the groups touch.
    auto* grade = new QGridLayout(frame1);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(0);
    grade->addWidget(primeiro, 0, 0);
    grade->addWidget(segundo, 0, 1);
    grade->addWidget(terceiro, 0, 3);
    // Column 2 stays empty. The input frame keeps its natural size, so there is no
    // spare width for the columns to share and the empty column takes none: the
    // groups sit side by side.
}

// The groups are created before disporGrupos, which needs all three.
EntradasMadeira::EntradasMadeira(QWidget* pai, const QString& legendaNg, const QString& legendaNq)
    : QWidget(pai)
{
    setObjectName(QStringLiteral("frame1"));
    frame_carc_geometricas = new GrupoCarcGeometricas(this);
    frame_carregamento = new GrupoCarregamento(this, legendaNg, legendaNq);
    frame_madeira = new GrupoMadeira(this);
    disporGrupos(this, frame_carc_geometricas, frame_carregamento, frame_madeira);
}

}  // namespace estruturas_de_madeira
