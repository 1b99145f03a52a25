/*
 * Holds a table in memory with a cursor and offers it to Qt views as a table model. FDados keeps
 * the rows in physical order; FVisao lists the physical numbers of those that pass the filter and
 * the master link, in index order, and FAtual is a position in FVisao, not in FDados. Edit and
 * Append work on FBuffer until Post writes it to FDados and puts the row in its place in the view.
 * Rolou and Mudou tell the outside, and a detail dataset rebuilds its view when its master
 * scrolls. DisableControls holds the notices back until EnableControls.
 */
#include "frame/data/uClientDataSet.h"

#include "frame/core/uException.h"
#include "frame/data/uFiltroDataSet.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <numeric>
#include <string_view>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace {
// Splits at semicolons, trims, and drops empty parts: "A; B;;" gives A and B, and a blank list
// gives no names.
QStringList nomesDaLista(const QString& lista)
{
    QStringList nomes;
    for (const QString& parte : lista.split(u';')) {
        const QString nome = parte.trimmed();
        if (!nome.isEmpty())
            nomes.append(nome);
    }
    return nomes;
}

// One collator serves both the full sort (ranksDeTexto) and the pairwise comparison
// (compararCampo). Were they to differ, the binary search in PosicaoOrdenada would run over a view
// sorted by another order.
const QCollator& colacao()
{
    static const QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return c;
}

// The order of two values of one field: nulls first, texts by the Brazilian collation.
int compararCampo(const TFieldDef& def, const QVariant& a, const QVariant& b)
{
    // With a null on either side the collator is left out and Comparar decides, since toString
    // would make a null equal to an empty text.
    if (def.DataType == ftString && !a.isNull() && !b.isNull())
        return colacao().compare(a.toString(), b.toString());
    return TDataPacket::Comparar(a, b);
}

// ---- Sorting the view: every index field becomes one unsigned 64-bit key per row whose
// order is the field's order (nulls first: key 0; descending: the key inverted), texts by
// the rank of their collation key among the distinct texts. The rows are then one sort of
// small contiguous records.

// The rank (from 1) of each row's text in the Brazilian collation; 0 for a null.
std::vector<quint64> ranksDeTexto(const TColunaPacote& coluna, const std::vector<int>& linhas)
{
    // Rows start at 0, the null's rank, and the loop at the end leaves null rows untouched.
    std::vector<quint64> ranks(linhas.size(), 0);
    // The map and the list hold views, not copies, so the column must not change until the
    // collation keys are built.
    std::unordered_map<std::string_view, quint32> ids;
    ids.reserve(std::min<size_t>(linhas.size(), 1 << 16));
    std::vector<std::string_view> distintos;
    // The largest quint32 marks a null row, as 0 is a valid text id.
    std::vector<quint32> idDaLinha(linhas.size(), std::numeric_limits<quint32>::max());
    for (size_t i = 0; i < linhas.size(); ++i) {
        if (coluna.Nulo(linhas[i]))
            continue;
        const std::string_view t = coluna.Texto(linhas[i]);
        const auto [it, novo] = ids.try_emplace(t, quint32(distintos.size()));
        if (novo)
            distintos.push_back(t);
        idDaLinha[i] = it->second;
    }
    // A collation key is built once per distinct text, so a column with few different values costs
    // few conversions, and the sort below compares ready keys.
    std::vector<QCollatorSortKey> chaves;
    chaves.reserve(distintos.size());
    for (const std::string_view t : distintos)
        chaves.push_back(colacao().sortKey(QString::fromUtf8(t.data(), qsizetype(t.size()))));
    std::vector<quint32> ordem(distintos.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    std::sort(ordem.begin(), ordem.end(),
              [&](quint32 a, quint32 b) { return chaves[a].compare(chaves[b]) < 0; });
    // Texts the collation holds equal share a rank (the sort keeps their physical order).
    std::vector<quint64> rank(distintos.size());
    // A text equal to the one before it takes that one's rank; otherwise the rank is its place
    // plus one. Four distinct texts of which the second and third collate equal get 1, 2, 2, 4;
    // the gap does no harm, as only the order counts.
    for (size_t k = 0; k < ordem.size(); ++k)
        rank[ordem[k]] = k > 0 && chaves[ordem[k]].compare(chaves[ordem[k - 1]]) == 0 ? rank[ordem[k - 1]]
                                                                                      : quint64(k + 1);
    for (size_t i = 0; i < linhas.size(); ++i)
        if (idDaLinha[i] != std::numeric_limits<quint32>::max())
            ranks[i] = rank[idDaLinha[i]];
    return ranks;
}

// The order-keeping keys of one field for the rows.
std::vector<quint64> chavesDoCampo(const TColunaPacote& coluna, const std::vector<int>& linhas, bool desc)
{
    std::vector<quint64> k;
    constexpr quint64 sinal = quint64(1) << 63;
    switch (coluna.Armazenamento()) {
    case TColunaPacote::arTexto:
        k = ranksDeTexto(coluna, linhas);
        break;
    case TColunaPacote::arInteiro:
        k.resize(linhas.size());
        // Flipping the sign bit turns signed order into unsigned order: -1 becomes
        // 0x7FFFFFFFFFFFFFFF, 0 becomes 0x8000000000000000 and 1 the number after it.
        for (size_t i = 0; i < linhas.size(); ++i) {
            const int r = linhas[i];
            // The least 64-bit integer shares its key with the next one (0 is a null's).
            k[i] = coluna.Nulo(r) ? 0 : std::max<quint64>(1, quint64(coluna.Inteiro(r)) ^ sinal);
        }
        break;
    case TColunaPacote::arReal:
        // The resize fills with zeros, so a null row can simply be skipped below.
        k.resize(linhas.size());
        for (size_t i = 0; i < linhas.size(); ++i) {
            const int r = linhas[i];
            if (coluna.Nulo(r))
                continue;
            // Negative zero equals zero but has other bits; without this the two would get
            // different keys and not count as a tie.
            const double d = coluna.Real(r) == 0 ? 0.0 : coluna.Real(r);
            const quint64 b = std::bit_cast<quint64>(d);
            // A positive number gets the sign bit set, to stand above the negatives; a negative
            // has all its bits inverted, so that a larger magnitude gives a smaller key. Thus -2.0
            // gives 0x3FFFFFFFFFFFFFFF, -1.0 gives 0x400FFFFFFFFFFFFF and 1.0 gives
            // 0xBFF0000000000000.
            k[i] = std::max<quint64>(1, (b & sinal) ? ~b : b | sinal);
        }
        break;
    }
    // The inversion also takes a null's 0 to the largest key, so nulls come last in a descending
    // field, as they do in Menor, which negates the comparison.
    if (desc)
        for (quint64& x : k)
            x = ~x;
    return k;
}

// Sorts by exactly K keys kept inside the record itself, so a comparison needs no lookup in other
// vectors. The caller must pass at least K key vectors, each as long as the rows.
template <size_t K>
void ordenarRegistros(std::vector<int>& linhas, const std::vector<std::vector<quint64>>& chaves)
{
    struct TRegistro
    {
        std::array<quint64, K> Chave;
        int Linha;
    };
    std::vector<TRegistro> v(linhas.size());
    for (size_t i = 0; i < linhas.size(); ++i) {
        for (size_t k = 0; k < K; ++k)
            v[i].Chave[k] = chaves[k][i];
        v[i].Linha = linhas[i];
    }
    std::sort(v.begin(), v.end(), [](const TRegistro& a, const TRegistro& b) {
        // std::sort is not stable, so the physical row number settles ties; it stays ascending
        // even when the fields are descending.
        return a.Chave != b.Chave ? a.Chave < b.Chave : a.Linha < b.Linha;
    });
    for (size_t i = 0; i < linhas.size(); ++i)
        linhas[i] = v[i].Linha;
}

// Sorts the rows (in physical order on entry) by the fields; equal rows keep their order.
void ordenar(const TDataPacket& dados, const QList<int>& indice, const QList<bool>& desc,
             std::vector<int>& linhas)
{
    // Keys are stored by position in the row list, not by row number, so they must all be computed
    // before the list is reordered.
    std::vector<std::vector<quint64>> chaves;
    for (qsizetype k = 0; k < indice.size(); ++k)
        chaves.push_back(chavesDoCampo(dados.Coluna(indice[k]), linhas, desc.value(k)));
    switch (chaves.size()) {
    case 1:
        ordenarRegistros<1>(linhas, chaves);
        return;
    case 2:
        ordenarRegistros<2>(linhas, chaves);
        return;
    case 3:
        ordenarRegistros<3>(linhas, chaves);
        return;
    default:
        break;
    }
    // For four fields or more the positions are sorted rather than the rows, because the keys are
    // found by position. The stable sort keeps ties in the order of entry, which is the physical
    // one.
    std::vector<quint32> posicoes(linhas.size());
    std::iota(posicoes.begin(), posicoes.end(), 0);
    std::stable_sort(posicoes.begin(), posicoes.end(), [&chaves](quint32 a, quint32 b) {
        for (const std::vector<quint64>& ch : chaves)
            if (ch[a] != ch[b])
                return ch[a] < ch[b];
        return false;
    });
    std::vector<int> saida(linhas.size());
    for (size_t i = 0; i < posicoes.size(); ++i)
        saida[i] = linhas[posicoes[i]];
    linhas = std::move(saida);
}

// Whether the value of an integer-kind column, a double or a text equals a value already
// converted to the field's type.
struct TValorLigacao
{
    // Starts as null, and a null on either side never matches, so a value left unfilled links to
    // no row.
    bool Nulo = true;
    qint64 Inteiro = 0;
    double Real = 0;
    QByteArray Texto;
    bool Igual(const TColunaPacote& c, int r) const
    {
        if (Nulo || c.Nulo(r))
            return false;
        switch (c.Armazenamento()) {
        case TColunaPacote::arInteiro:
            return c.Inteiro(r) == Inteiro;
        case TColunaPacote::arReal:
            return c.Real(r) == Real;
        default:
            // Texts are compared as UTF-8 bytes, so the link distinguishes case and does not use
            // the collation.
            return c.Texto(r) == std::string_view(Texto.constData(), size_t(Texto.size()));
        }
    }
};
} // namespace

TClientDataSet::TClientDataSet(QObject* parent) : QAbstractTableModel(parent) {}

TClientDataSet::~TClientDataSet() = default;

// ---------------------------------------------------------------- contents

void TClientDataSet::SetData(const TDataPacket& pacote)
{
    // The work is done on a copy, so the caller's packet is left alone. A calculated field whose
    // name the packet already has is not added again, which lets a packet taken from this dataset
    // be set once more.
    TDataPacket dados = pacote;
    for (const TFieldDef& c : FCalculados)
        if (dados.FieldIndex(c.Name) < 0)
            dados.AddField(c);
    // Filter and index must fit the new fields before anything changes.
    std::unique_ptr<TFiltroDataSet> filtro;
    if (!FFiltroTexto.trimmed().isEmpty())
        filtro = std::make_unique<TFiltroDataSet>(FFiltroTexto, dados, FFiltroSemCaixa);
    // The index is resolved from its text again, since a field may sit at another position in the
    // new packet, and since setIndexFieldNames keeps just the names while the dataset is closed.
    QList<int> indice;
    for (const QString& nome : nomesDaLista(FIndiceTexto))
        indice.append(dados.IndiceDoCampo(nome));

    // The order from here matters: the model reset begins before the data changes, the field
    // objects exist before the calculation routine uses them, and calculated values are ready
    // before the view is filtered and sorted by them.
    IniciarReset();
    FBuffer.clear();
    FDados = std::move(dados);
    FFiltro = std::move(filtro);
    FIndice = indice;
    // The descending flags were stored by setIndexFieldNames along with the text, so they already
    // match; fields without a flag become ascending.
    FDescendente.resize(FIndice.size());
    FEstado = dsBrowse;
    CriarCampos();
    CalcularTudo();
    MontarVisao();
    FAtual = 0;
    FBof = true;
    FEof = FVisao.empty();
    ConcluirReset();
    emit CamposAlterados();
    Rolou();
    Mudou();
}

// While the views are detached (DisableControls) one reset is sent when they come back.
void TClientDataSet::IniciarReset()
{
    if (!FDesligado)
        beginResetModel();
}

// Closes what IniciarReset opened, so FDesligado must not change between the two: Qt needs each
// beginResetModel paired with its endResetModel.
void TClientDataSet::ConcluirReset()
{
    if (!FDesligado)
        endResetModel();
    else
        FPendente = true;
}

// Going through SetData gives the empty table the calculated fields, the filter and the index
// already set.
void TClientDataSet::CreateDataSet(const QList<TFieldDef>& campos)
{
    SetData(TDataPacket(campos));
}

// An edit in course is dropped, not posted. The texts of filter and index and the list of
// calculated fields remain, and the next SetData applies them again.
void TClientDataSet::Close()
{
    IniciarReset();
    FDados = TDataPacket();
    FVisao.clear();
    FBuffer.clear();
    FEstado = dsInactive;
    FAtual = 0;
    FEof = FBof = true;
    FFiltro.reset();
    ConcluirReset();
    Mudou();
}

void TClientDataSet::EmptyDataSet()
{
    ExigirAtivo();
    // The edit is thrown away first, since its row is about to disappear and a later Post would
    // look for it in an empty view.
    Cancel();
    IniciarReset();
    FDados.Clear();
    FVisao.clear();
    FAtual = 0;
    FEof = FBof = true;
    ConcluirReset();
    Rolou();
    Mudou();
}

// On an open dataset the column is added by passing the data through SetData again, which also
// drops an edit in course and returns the cursor to the first row.
void TClientDataSet::AddCalcField(const TFieldDef& campo)
{
    TFieldDef c = campo;
    c.Calculado = true;
    FCalculados.append(c);
    if (Active() && FDados.FieldIndex(c.Name) < 0)
        SetData(TDataPacket(FDados));
}

void TClientDataSet::setOnCalcFields(TCalcFields rotina)
{
    FOnCalcFields = std::move(rotina);
    // While closed, the routine is just stored and SetData runs it later. An empty view sends no
    // dataChanged, as it has no last row to name.
    if (Active()) {
        CalcularTudo();
        if (!FDesligado && !FVisao.empty())
            emit dataChanged(index(0, 0), index(RecordCount() - 1, FieldCount() - 1));
        Mudou();
    }
}

void TClientDataSet::ExigirAtivo() const
{
    if (FEstado == dsInactive)
        throw Exception(u"O conjunto de dados não está aberto."_s);
}

// A TField holds a position, not a definition, so an old object serves whatever field the new
// packet has there. Objects are never removed: going from 5 fields to 3 leaves 5 objects, which is
// why Fields checks against FieldCount and not the size of FCampos.
void TClientDataSet::CriarCampos()
{
    // Field objects are kept for the life of the dataset, so references stay valid.
    while (static_cast<int>(FCampos.size()) < FDados.FieldCount())
        FCampos.push_back(std::make_unique<TField>(*this, static_cast<int>(FCampos.size())));
}

// Runs the routine as if linhaFisica were the current row: in dsCalcFields, ValorAtivo reads that
// row straight from the packet and DefinirValorAtivo accepts just the calculated fields.
void TClientDataSet::Calcular(int linhaFisica)
{
    if (!FOnCalcFields || FCalculados.isEmpty())
        return;
    const TDataSetState anterior = FEstado;
    const int linhaAnterior = FLinhaCalculada;
    FEstado = dsCalcFields;
    FLinhaCalculada = linhaFisica;
    // The destructor puts state and row back even when the routine raises; otherwise the dataset
    // would be stuck in dsCalcFields.
    struct TRestaura
    {
        TClientDataSet& D;
        TDataSetState E;
        int L;
        ~TRestaura()
        {
            D.FEstado = E;
            D.FLinhaCalculada = L;
        }
    } restaura{*this, anterior, linhaAnterior};
    FOnCalcFields(*this);
}

void TClientDataSet::CalcularTudo()
{
    if (!FOnCalcFields || FCalculados.isEmpty())
        return;
    // Runs over the physical rows, including those outside the view, because the filter may depend
    // on a calculated value.
    for (int r = 0; r < FDados.RecordCount(); ++r)
        Calcular(r);
}

// ---------------------------------------------------------------- fields

TField& TClientDataSet::Fields(int i) const
{
    if (i < 0 || i >= FieldCount())
        throw Exception(u"Campo de índice %1 não existe."_s.arg(i));
    return *FCampos[i];
}

// An unknown name gives null here, for callers that can go on without the field; FieldByName
// returns a reference and has no such answer.
TField* TClientDataSet::FindField(const QString& nome) const
{
    const int i = FDados.FieldIndex(nome);
    return i < 0 ? nullptr : FCampos[i].get();
}

TField& TClientDataSet::FieldByName(const QString& nome) const
{
    return *FCampos[FDados.IndiceDoCampo(nome)];
}

void TClientDataSet::setFieldDef(int i, const TFieldDef& def)
{
    TFieldDef& atual = FDados.Field(i);
    // The column's storage follows the type, and the index and filter texts find fields by name,
    // so those two must stay. The name is compared exactly: a change of case is refused too.
    const bool tipoMudou = atual.DataType != def.DataType || atual.Name != def.Name;
    if (tipoMudou)
        throw Exception(u"O nome e o tipo do campo '"_s + atual.Name + u"' não podem ser alterados."_s);
    atual = def;
    if (!FDesligado)
        emit headerDataChanged(Qt::Horizontal, i, i);
    emit CamposAlterados();
}

// The source depends on the state: the buffer while editing or inserting, the row being calculated
// inside the routine, and otherwise the current row of the view. An empty view or a closed dataset
// gives an invalid QVariant instead of an error.
QVariant TClientDataSet::ValorAtivo(int campo) const
{
    switch (FEstado) {
    case dsEdit:
    case dsInsert:
        return FBuffer.at(campo);
    case dsCalcFields:
        return FDados.Value(FLinhaCalculada, campo);
    case dsBrowse:
        return FVisao.empty() ? QVariant() : FDados.Value(FVisao[FAtual], campo);
    default:
        return {};
    }
}

void TClientDataSet::DefinirValorAtivo(int campo, const QVariant& valor)
{
    const TFieldDef& def = FDados.Field(campo);
    switch (FEstado) {
    case dsEdit:
    case dsInsert:
        // Converted on entry, so the buffer holds values of the field's own type and Post can
        // compare them with the stored ones.
        FBuffer[campo] = TDataPacket::Converter(def, valor);
        return;
    case dsCalcFields:
        // The calculation routine may write calculated fields alone; for another field control
        // falls to the exception below.
        if (def.Calculado) {
            FDados.SetValue(FLinhaCalculada, campo, valor);
            return;
        }
        break;
    default:
        break;
    }
    throw Exception(u"Não é possível alterar o campo '"_s + def.Name +
                    u"': o registro não está em edição."_s);
}

// ---------------------------------------------------------------- cursor

void TClientDataSet::Rolou()
{
    // While detached, AfterScroll is held back too, so detail datasets linked to this one do not
    // rebuild until EnableControls emits it.
    if (FDesligado)
        FPendente = true;
    else
        emit AfterScroll();
}

void TClientDataSet::Mudou()
{
    // The cached aggregates are dropped even while the views are detached, since Agregado can
    // still be called then.
    FAgregados.clear();
    if (FDesligado)
        FPendente = true;
    else
        emit DadosAlterados();
}

void TClientDataSet::First()
{
    ExigirAtivo();
    // An edit is posted before the cursor leaves its row, because Post finds the row through
    // FAtual.
    CheckBrowseMode();
    FAtual = 0;
    FBof = true;
    FEof = FVisao.empty();
    Rolou();
}

void TClientDataSet::Last()
{
    ExigirAtivo();
    CheckBrowseMode();
    // RecordCount is read after the post, which may have added a row to the view or taken one out.
    FAtual = std::max(0, RecordCount() - 1);
    FEof = true;
    FBof = FVisao.empty();
    Rolou();
}

void TClientDataSet::Next()
{
    ExigirAtivo();
    CheckBrowseMode();
    // On the last row the cursor stays and just FEof turns on, with no AfterScroll. With 3 rows,
    // two calls go from position 0 to 2 and the third sets FEof, so a loop until the end sees the
    // last row once.
    if (FAtual + 1 < RecordCount()) {
        ++FAtual;
        FBof = FEof = false;
        Rolou();
    } else {
        FEof = true;
    }
}

// The mirror of Next: on the first row the cursor stays and FBof turns on.
void TClientDataSet::Prior()
{
    ExigirAtivo();
    CheckBrowseMode();
    if (FAtual > 0) {
        --FAtual;
        FBof = FEof = false;
        Rolou();
    } else {
        FBof = true;
    }
}

void TClientDataSet::SetRecNo(int recNo)
{
    ExigirAtivo();
    if (FVisao.empty())
        return;
    // recNo counts from 1 and is brought into range: with 10 rows, 0 goes to position 0 and 99 to
    // position 9.
    const int alvo = std::clamp(recNo, 1, RecordCount()) - 1;
    // Asking for the current row does nothing, not even post an edit, unless FBof or FEof is on;
    // then the move goes ahead so that both are cleared.
    if (alvo == FAtual && !FEof && !FBof)
        return;
    CheckBrowseMode();
    FAtual = alvo;
    FBof = FEof = false;
    Rolou();
}

// Scans the view from its first row, so rows that the filter or the link hides are not found, and
// the first match in index order wins. Without a match the cursor and an edit in course stay as
// they were.
bool TClientDataSet::Locate(const QString& campos, const QVariant& valores, bool semCaixa, bool parcial)
{
    ExigirAtivo();
    const QStringList nomes = nomesDaLista(campos);
    // One field takes the value as it comes; several need a list with one value per field, in the
    // same order.
    QVariantList lista = nomes.size() == 1 ? QVariantList{valores} : valores.toList();
    if (nomes.isEmpty() || lista.size() != nomes.size())
        throw Exception(u"Locate: os campos \""_s + campos + u"\" e os valores não correspondem."_s);
    QList<int> indices;
    for (qsizetype k = 0; k < nomes.size(); ++k) {
        indices.append(FDados.IndiceDoCampo(nomes[k]));
        // Converted to the field's type, so that the comparison below sets like against like.
        lista[k] = TDataPacket::Converter(FDados.Field(indices[k]), lista[k]);
    }
    const Qt::CaseSensitivity caixa = semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int i = 0; i < RecordCount(); ++i) {
        bool igual = true;
        for (qsizetype k = 0; k < indices.size() && igual; ++k) {
            const QVariant v = Valor(i, indices[k]);
            // Texts are compared by characters, not by the collation, so accents count even when
            // case does not. A partial search matches the beginning: "Mar" finds "Maria" but not
            // "Omar".
            if (FDados.Field(indices[k]).DataType == ftString && !v.isNull() && !lista[k].isNull())
                igual = parcial ? v.toString().startsWith(lista[k].toString(), caixa)
                                : v.toString().compare(lista[k].toString(), caixa) == 0;
            else
                igual = TDataPacket::Comparar(v, lista[k]) == 0;
        }
        if (igual) {
            CheckBrowseMode();
            FAtual = i;
            FBof = FEof = false;
            Rolou();
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- editing

void TClientDataSet::CheckBrowseMode()
{
    // Moving the cursor or changing the filter or index saves the edit instead of losing it. In
    // browse mode this does nothing, so callers need not test the state.
    if (FEstado == dsEdit || FEstado == dsInsert)
        Post();
}

void TClientDataSet::Edit()
{
    ExigirAtivo();
    // A second call keeps what was already typed, and a row being inserted stays an insert.
    if (FEstado == dsEdit || FEstado == dsInsert)
        return;
    if (FVisao.empty())
        throw Exception(u"Não há registro para editar."_s);
    // The whole row is copied, so buffer positions equal field positions, calculated fields
    // included.
    FBuffer = FDados.Row(FVisao[FAtual]);
    FEstado = dsEdit;
}

void TClientDataSet::Cancel()
{
    // Nothing in FDados has to be undone, since edits live in the buffer and a new row is not
    // created before Post. The cursor has not moved either, so no signal is sent.
    if (FEstado == dsEdit || FEstado == dsInsert) {
        FEstado = dsBrowse;
        FBuffer.clear();
    }
}

QVariantList TClientDataSet::ValoresDoMestre() const
{
    QVariantList v;
    // An empty list means that the master has no row to link to. A master that is inserting counts
    // even when its view is empty, because its values are then in its buffer.
    if (!FMestre || !FMestre->Active() || (FMestre->IsEmpty() && FMestre->State() != dsInsert))
        return v;
    for (int c : FCamposMestre)
        v.append(FMestre->ValorAtivo(c));
    return v;
}

void TClientDataSet::Append()
{
    ExigirAtivo();
    CheckBrowseMode();
    // Prepares just the buffer: the fields start null, and those of the link receive the master's
    // values, so the new row belongs to the current master row.
    FBuffer = QVariantList(FDados.FieldCount());
    const QVariantList mestre = ValoresDoMestre();
    for (qsizetype k = 0; k < mestre.size() && k < FCamposDetalhe.size(); ++k)
        FBuffer[FCamposDetalhe[k]] = TDataPacket::Converter(FDados.Field(FCamposDetalhe[k]), mestre[k]);
    // The state changes last, so if a conversion above raises, the dataset is still browsing.
    FEstado = dsInsert;
    FInserirAntes = false;
}

void TClientDataSet::Insert()
{
    Append();
    // Set after Append, which turns it off.
    FInserirAntes = true;
}

void TClientDataSet::Post()
{
    if (FEstado != dsEdit && FEstado != dsInsert)
        return;
    if (FEstado == dsEdit) {
        const int r = FVisao[FAtual];
        bool chaveMudou = false;
        // Compared before the row is written, while FDados still has the old key. It tells
        // Reposicionar whether the row may have to move.
        for (int c : FIndice)
            chaveMudou = chaveMudou || TDataPacket::Comparar(FDados.Value(r, c), FBuffer.at(c)) != 0;
        // Only the fields that changed are written: a column shared with another packet
        // is copied only when one of its values changes.
        for (int c = 0; c < FDados.FieldCount(); ++c)
            if (!FDados.Field(c).Calculado && FDados.Value(r, c) != FBuffer.at(c))
                FDados.SetValue(r, c, FBuffer.at(c));
        FBuffer.clear();
        // Must precede Calcular, which restores the state it finds: left in dsEdit, the dataset
        // would go on reading a buffer that is already empty.
        FEstado = dsBrowse;
        Calcular(r);
        // Comes after the calculation, as the filter may test a calculated field.
        Reposicionar(r, chaveMudou);
        Mudou();
        return;
    }
    // A new row: physically before the current row (Insert) or at the end (Append).
    const bool antes = FInserirAntes && !FVisao.empty();
    const int r = antes ? FVisao[FAtual] : FDados.RecordCount();
    FDados.InsertRow(r, FBuffer);
    FBuffer.clear();
    FEstado = dsBrowse;
    // Physical numbers from r on moved up by one. Inserting at 2 with the view {0, 2, 3} gives {0,
    // 3, 4}, which leaves 2 free for the new row.
    for (int& v : FVisao)
        if (v >= r)
            ++v;
    Calcular(r);
    // A row that fails the filter or the link is still stored in FDados, but the view and the
    // cursor stay where they were.
    if (PassaVisao(r)) {
        // An index decides the place whatever the call was; without one, the row goes before the
        // current row for Insert and to the end for Append.
        int pos = !FIndice.isEmpty() ? PosicaoOrdenada(r) : antes ? FAtual : RecordCount();
        if (!FDesligado)
            beginInsertRows({}, pos, pos);
        FVisao.insert(FVisao.begin() + pos, r);
        if (!FDesligado)
            endInsertRows();
        else
            FPendente = true;
        FAtual = pos;
        FBof = FEof = false;
        Rolou();
    }
    Mudou();
}

void TClientDataSet::Delete()
{
    ExigirAtivo();
    // A row being inserted is not in FDados yet, so deleting it is the same as cancelling.
    if (FEstado == dsInsert) {
        Cancel();
        return;
    }
    Cancel();
    if (FVisao.empty())
        throw Exception(u"Não há registro para excluir."_s);
    const int r = FVisao[FAtual];
    if (!FDesligado)
        beginRemoveRows({}, FAtual, FAtual);
    FDados.RemoveRow(r);
    FVisao.erase(FVisao.begin() + FAtual);
    // Closes the gap in the numbering: removing physical row 3 from the view {0, 3, 4} leaves {0,
    // 4}, which becomes {0, 3}.
    for (int& v : FVisao)
        if (v > r)
            --v;
    if (!FDesligado)
        endRemoveRows();
    else
        FPendente = true;
    // The position is kept, so the cursor falls on the row that followed. After deleting the last
    // of 5 rows, position 4 becomes 3; an empty view gives 0.
    FAtual = std::min(FAtual, std::max(0, RecordCount() - 1));
    FEof = FVisao.empty();
    FBof = FVisao.empty();
    Rolou();
    Mudou();
}

// A posted row leaves the view when it no longer passes, or moves to its place in the index.
void TClientDataSet::Reposicionar(int linhaFisica, bool chaveMudou)
{
    // The posted row must be the current one: its place in the view is taken from FAtual, not
    // searched for.
    const int de = FAtual;
    if (!PassaVisao(linhaFisica)) {
        if (!FDesligado)
            beginRemoveRows({}, de, de);
        FVisao.erase(FVisao.begin() + de);
        if (!FDesligado)
            endRemoveRows();
        else
            FPendente = true;
        FAtual = std::min(FAtual, std::max(0, RecordCount() - 1));
        FEof = FBof = FVisao.empty();
        Rolou();
        return;
    }
    if (!chaveMudou || FIndice.isEmpty()) {
        if (!FDesligado)
            emit dataChanged(index(de, 0), index(de, FieldCount() - 1));
        else
            FPendente = true;
        return;
    }
    // The row is taken out for the search, because with its new key it may break the order that
    // the binary search relies on. It is then put back in its old place, as Qt must see the old
    // order when beginMoveRows is called.
    FVisao.erase(FVisao.begin() + de);
    const int para = PosicaoOrdenada(linhaFisica);
    FVisao.insert(FVisao.begin() + de, linhaFisica);
    if (para != de) {
        // Qt counts the destination in the list before the move, with the row still there. Moving
        // from 1 to 3 therefore passes 4, while moving from 3 to 1 passes 1.
        if (!FDesligado)
            beginMoveRows({}, de, de, {}, para > de ? para + 1 : para);
        FVisao.erase(FVisao.begin() + de);
        FVisao.insert(FVisao.begin() + para, linhaFisica);
        if (!FDesligado)
            endMoveRows();
        else
            FPendente = true;
        FAtual = para;
        Rolou();
    } else if (!FDesligado) {
        emit dataChanged(index(de, 0), index(de, FieldCount() - 1));
    }
}

// ---------------------------------------------------------------- view: filter, link, index

bool TClientDataSet::PassaVisao(int linhaFisica) const
{
    // The test for a single row, used by Post and Reposicionar; it must accept the same rows as
    // the bulk pass in MontarVisao.
    if (FFiltrado && FFiltro && !FFiltro->Aceita(FDados, linhaFisica))
        return false;
    if (FLigado) {
        // The master's values are those read by the last MontarVisao. None means no master row, so
        // nothing passes, and a null master value matches no row, not even one whose field is
        // null.
        if (FValoresMestre.isEmpty())
            return false;
        for (qsizetype k = 0; k < FCamposDetalhe.size(); ++k)
            if (TDataPacket::Comparar(FDados.Value(linhaFisica, FCamposDetalhe[k]), FValoresMestre[k]) != 0 ||
                FValoresMestre[k].isNull())
                return false;
    }
    return true;
}

bool TClientDataSet::Menor(int a, int b) const
{
    // Must give the same order as ordenar, nulls and descending fields included, or
    // PosicaoOrdenada would put rows in the wrong place.
    for (qsizetype k = 0; k < FIndice.size(); ++k) {
        const int c = FIndice[k];
        int r = compararCampo(FDados.Field(c), FDados.Value(a, c), FDados.Value(b, c));
        if (FDescendente.value(k))
            r = -r;
        if (r != 0)
            return r < 0;
    }
    // Equal keys fall back to the physical order, in descending fields too, so two different rows
    // never tie.
    return a < b;
}

int TClientDataSet::PosicaoOrdenada(int linhaFisica) const
{
    // FVisao must be sorted by Menor and must not contain linhaFisica, which is why Reposicionar
    // removes it first.
    const auto it = std::upper_bound(FVisao.begin(), FVisao.end(), linhaFisica,
                                     [this](int x, int y) { return Menor(x, y); });
    return static_cast<int>(it - FVisao.begin());
}

void TClientDataSet::MontarVisao()
{
    FValoresMestre = ValoresDoMestre();
    const int n = FDados.RecordCount();
    FVisao.resize(size_t(n));
    // Starts from the rows in physical order, then filters, links and sorts. The first two steps
    // keep that order, which ordenar expects on entry.
    std::iota(FVisao.begin(), FVisao.end(), 0);
    if (FFiltrado && FFiltro)
        FFiltro->Filtrar(FDados, FVisao);
    if (FLigado) {
        // The master's values converted once to the detail fields' types.
        std::vector<TValorLigacao> valores(size_t(FCamposDetalhe.size()));
        bool algum = !FValoresMestre.isEmpty();
        for (qsizetype k = 0; k < FCamposDetalhe.size() && algum; ++k) {
            const TFieldDef& def = FDados.Field(FCamposDetalhe[k]);
            QVariant v;
            // A master value that cannot become the detail field's type matches nothing, so the
            // view ends up empty instead of the exception reaching whoever scrolled the master.
            try {
                v = TDataPacket::Converter(def, FValoresMestre.value(k));
            } catch (const Exception&) {
                v = QVariant();
            }
            if (v.isNull()) {
                algum = false;
                break;
            }
            TValorLigacao& l = valores[size_t(k)];
            l.Nulo = false;
            // The value is put in the form in which the column stores it, so Igual can compare raw
            // values row by row without building a QVariant.
            switch (TColunaPacote::ArmazenamentoDe(def.DataType)) {
            case TColunaPacote::arInteiro:
                l.Inteiro = TColunaPacote::InteiroDe(def.DataType, v);
                break;
            case TColunaPacote::arReal:
                l.Real = v.toDouble();
                break;
            case TColunaPacote::arTexto:
                l.Texto = v.toString().toUtf8();
                break;
            }
        }
        if (!algum) {
            FVisao.clear();
        } else {
            // Compacts in place: m never passes the row being read. If just rows 1 and 3 of {0, 1,
            // 2, 3} pass, the list becomes {1, 3} and m is 2.
            size_t m = 0;
            for (const int r : FVisao) {
                bool passa = true;
                for (qsizetype k = 0; k < FCamposDetalhe.size() && passa; ++k)
                    passa = valores[size_t(k)].Igual(FDados.Coluna(FCamposDetalhe[k]), r);
                if (passa)
                    FVisao[m++] = r;
            }
            FVisao.resize(m);
        }
    }
    if (!FIndice.isEmpty() && FVisao.size() > 1)
        ordenar(FDados, FIndice, FDescendente, FVisao);
}

void TClientDataSet::Reconstruir(bool manterRegistro)
{
    // The physical number is remembered because view positions are about to change while the rows
    // in FDados stay put. If the row is no longer in the view, the cursor goes to the first one.
    const int fisica = manterRegistro && !FVisao.empty() ? FVisao[FAtual] : -1;
    IniciarReset();
    MontarVisao();
    FAtual = 0;
    if (fisica >= 0) {
        const auto it = std::find(FVisao.begin(), FVisao.end(), fisica);
        if (it != FVisao.end())
            FAtual = static_cast<int>(it - FVisao.begin());
    }
    FBof = FAtual == 0;
    FEof = FVisao.empty();
    ConcluirReset();
    Rolou();
    Mudou();
}

void TClientDataSet::setFilter(const QString& expressao)
{
    CheckBrowseMode();
    std::unique_ptr<TFiltroDataSet> novo;
    // Built before the old filter is replaced, so an expression that raises leaves the previous
    // one in force. While closed there are no fields to check against, and SetData builds the
    // filter from the text.
    if (Active() && !expressao.trimmed().isEmpty())
        novo = std::make_unique<TFiltroDataSet>(expressao, FDados, FFiltroSemCaixa);
    FFiltroTexto = expressao;
    FFiltro = std::move(novo);
    // With filtering off the expression is just kept ready, and setFiltered rebuilds the view when
    // it is turned on.
    if (Active() && FFiltrado)
        Reconstruir(false);
}

void TClientDataSet::setFiltered(bool ligado)
{
    if (ligado == FFiltrado)
        return;
    CheckBrowseMode();
    FFiltrado = ligado;
    if (Active())
        Reconstruir(false);
}

void TClientDataSet::setFilterCaseInsensitive(bool semCaixa)
{
    FFiltroSemCaixa = semCaixa;
    // The case option is given to TFiltroDataSet when it is built, so the filter has to be made
    // again from its text.
    if (Active())
        setFilter(FFiltroTexto);
}

void TClientDataSet::setIndexFieldNames(const QString& lista, const QStringList& descendentes)
{
    const QStringList nomes = nomesDaLista(lista);
    QList<int> indice;
    QList<bool> desc;
    // While closed the names cannot be turned into positions; SetData does it from FIndiceTexto.
    if (Active())
        for (const QString& nome : nomes)
            indice.append(FDados.IndiceDoCampo(nome));
    // Flags follow the order of the index fields, and case is ignored: "NOME;DATA" with "data" as
    // descending gives false, true.
    for (const QString& nome : nomes)
        desc.append(descendentes.contains(nome, Qt::CaseInsensitive));
    CheckBrowseMode();
    FIndiceTexto = lista;
    FIndice = indice;
    FDescendente = desc;
    // Sorting does not remove rows, so the current record is kept; a change of filter goes back to
    // the first row.
    if (Active())
        Reconstruir(true);
}

void TClientDataSet::setMasterSource(TClientDataSet* master, const QString& camposMestre,
                                     const QString& camposDetalhe)
{
    // The link is checked whole before the old one is dropped.
    QList<int> mestre, detalhe;
    if (master) {
        const QStringList m = nomesDaLista(camposMestre), d = nomesDaLista(camposDetalhe);
        // Fields are paired by their place in the two lists, so the lists must have the same
        // length and not be empty.
        if (m.isEmpty() || m.size() != d.size())
            throw Exception(u"Campos de ligação mestre-detalhe inválidos: \""_s + camposMestre +
                            u"\" / \""_s + camposDetalhe + u"\"."_s);
        // Positions are kept, not names, so packets set later in either dataset need these fields
        // at the same positions.
        for (const QString& nome : m)
            mestre.append(master->FDados.IndiceDoCampo(nome));
        for (const QString& nome : d)
            detalhe.append(FDados.IndiceDoCampo(nome));
    }
    if (FLigacaoMestre)
        disconnect(FLigacaoMestre);
    FMestre = master;
    FLigado = master != nullptr;
    FCamposMestre = mestre;
    FCamposDetalhe = detalhe;
    // The rebuild hangs on the master's AfterScroll. Reconstruir ends by emitting this dataset's
    // own, so a chain of master, detail and detail of the detail updates in turn.
    if (master)
        FLigacaoMestre = connect(master, &TClientDataSet::AfterScroll, this, [this] { MestreRolou(); });
    if (Active())
        Reconstruir(false);
}

void TClientDataSet::MestreRolou()
{
    if (!FMestre) {
        FLigado = false;
        return;
    }
    // The edit belongs to a row of the previous master record, so it is cancelled rather than
    // posted.
    Cancel();
    Reconstruir(false);
}

// ---------------------------------------------------------------- aggregates

QVariant TClientDataSet::Agregado(TTipoAgregado tipo, const QString& campo) const
{
    const int c = FDados.IndiceDoCampo(campo);
    // One cache entry per aggregate kind and column, kept until Mudou clears the cache.
    const QString chave = QString::number(tipo) + u':' + QString::number(c);
    const auto it = FAgregados.constFind(chave);
    if (it != FAgregados.constEnd())
        return *it;
    const TColunaPacote& coluna = FDados.Coluna(c);
    const TFieldDef& def = FDados.Field(c);
    QVariant resultado;
    double soma = 0;
    int conta = 0;
    // The physical row with the best value so far; -1 until a value that is not null appears.
    int melhor = -1;
    // Just the rows in the view count, so filter and link apply. Nulls are skipped, so agContagem
    // counts filled values and not rows.
    for (const int r : FVisao) {
        if (coluna.Nulo(r))
            continue;
        ++conta;
        if (tipo == agSoma) {
            switch (def.DataType) {
            case ftInteger:
            case ftLargeint:
            case ftBoolean:
                soma += double(coluna.Inteiro(r));
                break;
            case ftFloat:
            case ftCurrency:
                soma += coluna.Real(r);
                break;
            case ftString:
                soma += coluna.Valor(r).toDouble();
                break;
            default:
                break;
            }
        } else if (tipo == agMinimo || tipo == agMaximo) {
            int cmp = 0;
            // The first value wins by force; later ones must be strictly better, so among equal
            // values the first in the view is kept.
            if (melhor < 0)
                cmp = tipo == agMinimo ? -1 : 1;
            else if (coluna.Armazenamento() == TColunaPacote::arInteiro)
                cmp = coluna.Inteiro(r) < coluna.Inteiro(melhor) ? -1
                                                                 : coluna.Inteiro(r) > coluna.Inteiro(melhor);
            else if (coluna.Armazenamento() == TColunaPacote::arReal)
                cmp = coluna.Real(r) < coluna.Real(melhor) ? -1 : coluna.Real(r) > coluna.Real(melhor);
            else
                cmp = compararCampo(def, coluna.Valor(r), coluna.Valor(melhor));
            if (tipo == agMinimo ? cmp < 0 : cmp > 0)
                melhor = r;
        }
    }
    // Without any value the sum and the count are 0, while minimum and maximum stay an invalid
    // QVariant.
    if (tipo == agSoma)
        resultado = soma;
    else if (tipo == agContagem)
        resultado = conta;
    else if (melhor >= 0)
        resultado = coluna.Valor(melhor);
    FAgregados.insert(chave, resultado);
    return resultado;
}

// ---------------------------------------------------------------- views

void TClientDataSet::DisableControls()
{
    // A counter, so calls can be nested: the views come back when EnableControls has been called
    // as many times.
    ++FDesligado;
}

void TClientDataSet::EnableControls()
{
    // A call without its DisableControls is ignored, so the counter never goes below zero.
    if (FDesligado == 0)
        return;
    if (--FDesligado > 0 || !FPendente)
        return;
    // Cleared before the signals, since a receiver may detach and attach the views again and would
    // otherwise set off a second reset.
    FPendente = false;
    // A single reset stands for whatever happened while detached, as the row-by-row notices were
    // not sent.
    beginResetModel();
    endResetModel();
    emit AfterScroll();
    emit DadosAlterados();
}

int TClientDataSet::rowCount(const QModelIndex& pai) const
{
    // A table has no children: Qt expects 0 for a valid parent.
    return pai.isValid() ? 0 : RecordCount();
}

int TClientDataSet::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : FieldCount();
}

QVariant TClientDataSet::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= RecordCount() || indice.column() >= FieldCount())
        return {};
    const TFieldDef& def = FDados.Field(indice.column());
    switch (papel) {
    case Qt::DisplayRole:
        // Views show the formatted text, while EditRole below hands over the raw value.
        return TField::Formatar(def, Valor(indice.row(), indice.column()));
    case Qt::EditRole:
        return Valor(indice.row(), indice.column());
    case Qt::TextAlignmentRole:
        switch (def.DataType) {
        case ftInteger:
        case ftLargeint:
        case ftFloat:
        case ftCurrency:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        }
    default:
        return {};
    }
}

QVariant TClientDataSet::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < FieldCount())
        return FDados.Field(secao).Titulo();
    // Other roles and the vertical header take Qt's default, which numbers the rows from 1.
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

// ---------------------------------------------------------------- fields

// The accessors of a field that reach its dataset: the field unit itself (uField) knows the
// dataset only by name, so that the two units do not include each other.
const TFieldDef& TField::Def() const
{
    return FDataSet.FieldDef(FIndice);
}

void TField::setDisplayLabel(const QString& titulo)
{
    // The setters change a copy and hand it to setFieldDef, so the check on name and type and the
    // signals to the views are not bypassed.
    TFieldDef d = Def();
    d.DisplayLabel = titulo;
    FDataSet.setFieldDef(FIndice, d);
}

void TField::setVisible(bool visivel)
{
    TFieldDef d = Def();
    d.Visible = visivel;
    FDataSet.setFieldDef(FIndice, d);
}

void TField::setDisplayFormat(const QString& formato)
{
    TFieldDef d = Def();
    d.DisplayFormat = formato;
    FDataSet.setFieldDef(FIndice, d);
}

QVariant TField::Value() const
{
    // What is read, and in setValue whether writing is allowed at all, depends on the dataset's
    // state at that moment, not on the field.
    return FDataSet.ValorAtivo(FIndice);
}

void TField::setValue(const QVariant& valor)
{
    FDataSet.DefinirValorAtivo(FIndice, valor);
}
