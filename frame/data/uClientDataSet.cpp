#include "frame/data/uClientDataSet.h"

#include "frame/core/uException.h"
#include "frame/data/uFiltroDataSet.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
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

const QCollator& colacao()
{
    static const QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return c;
}

// The order of two values of one field: nulls first, texts by the Brazilian collation.
int compararCampo(const TFieldDef& def, const QVariant& a, const QVariant& b)
{
    if (def.DataType == ftString && !a.isNull() && !b.isNull())
        return colacao().compare(a.toString(), b.toString());
    return TDataPacket::Comparar(a, b);
}

// Keys of one index field for every physical row, built once per full sort.
struct TChaveOrdem
{
    bool Texto = false;
    bool Real = false;
    bool Desc = false;
    std::vector<qint64> Inteiros;
    std::vector<double> Reais;
    std::vector<QCollatorSortKey> Textos;
    std::vector<char> Nulos;

    int Comparar(int a, int b) const
    {
        if (Nulos[a] || Nulos[b])
            return Nulos[a] == Nulos[b] ? 0 : (Nulos[a] ? -1 : 1);
        if (Texto)
            return Textos[a].compare(Textos[b]);
        if (Real)
            return Reais[a] < Reais[b] ? -1 : Reais[b] < Reais[a] ? 1 : 0;
        return Inteiros[a] < Inteiros[b] ? -1 : Inteiros[b] < Inteiros[a] ? 1 : 0;
    }
};

qint64 inteiroDe(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toJulianDay();
    case QMetaType::QDateTime:
        return v.toDateTime().toMSecsSinceEpoch();
    case QMetaType::QTime:
        return v.toTime().msecsSinceStartOfDay();
    default:
        return v.toLongLong();
    }
}
} // namespace

TClientDataSet::TClientDataSet(QObject* parent) : QAbstractTableModel(parent) {}

TClientDataSet::~TClientDataSet() = default;

// ---------------------------------------------------------------- contents

void TClientDataSet::SetData(const TDataPacket& pacote)
{
    TDataPacket dados = pacote;
    for (const TFieldDef& c : FCalculados)
        if (dados.FieldIndex(c.Name) < 0)
            dados.AddField(c);
    // Filter and index must fit the new fields before anything changes.
    std::unique_ptr<TFiltroDataSet> filtro;
    if (!FFiltroTexto.trimmed().isEmpty())
        filtro = std::make_unique<TFiltroDataSet>(FFiltroTexto, dados, FFiltroSemCaixa);
    QList<int> indice;
    for (const QString& nome : nomesDaLista(FIndiceTexto))
        indice.append(dados.IndiceDoCampo(nome));

    IniciarReset();
    FBuffer.clear();
    FDados = std::move(dados);
    FFiltro = std::move(filtro);
    FIndice = indice;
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

void TClientDataSet::ConcluirReset()
{
    if (!FDesligado)
        endResetModel();
    else
        FPendente = true;
}

void TClientDataSet::CreateDataSet(const QList<TFieldDef>& campos)
{
    SetData(TDataPacket(campos));
}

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

void TClientDataSet::CriarCampos()
{
    // Field objects are kept for the life of the dataset, so references stay valid.
    while (static_cast<int>(FCampos.size()) < FDados.FieldCount())
        FCampos.push_back(std::make_unique<TField>(*this, static_cast<int>(FCampos.size())));
}

void TClientDataSet::Calcular(int linhaFisica)
{
    if (!FOnCalcFields || FCalculados.isEmpty())
        return;
    const TDataSetState anterior = FEstado;
    const int linhaAnterior = FLinhaCalculada;
    FEstado = dsCalcFields;
    FLinhaCalculada = linhaFisica;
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
    const bool tipoMudou = atual.DataType != def.DataType || atual.Name != def.Name;
    if (tipoMudou)
        throw Exception(u"O nome e o tipo do campo '"_s + atual.Name + u"' não podem ser alterados."_s);
    atual = def;
    if (!FDesligado)
        emit headerDataChanged(Qt::Horizontal, i, i);
    emit CamposAlterados();
}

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
        FBuffer[campo] = TDataPacket::Converter(def, valor);
        return;
    case dsCalcFields:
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
    if (FDesligado)
        FPendente = true;
    else
        emit AfterScroll();
}

void TClientDataSet::Mudou()
{
    FAgregados.clear();
    if (FDesligado)
        FPendente = true;
    else
        emit DadosAlterados();
}

void TClientDataSet::First()
{
    ExigirAtivo();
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
    FAtual = std::max(0, RecordCount() - 1);
    FEof = true;
    FBof = FVisao.empty();
    Rolou();
}

void TClientDataSet::Next()
{
    ExigirAtivo();
    CheckBrowseMode();
    if (FAtual + 1 < RecordCount()) {
        ++FAtual;
        FBof = FEof = false;
        Rolou();
    } else {
        FEof = true;
    }
}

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
    const int alvo = std::clamp(recNo, 1, RecordCount()) - 1;
    if (alvo == FAtual && !FEof && !FBof)
        return;
    CheckBrowseMode();
    FAtual = alvo;
    FBof = FEof = false;
    Rolou();
}

bool TClientDataSet::Locate(const QString& campos, const QVariant& valores, bool semCaixa, bool parcial)
{
    ExigirAtivo();
    const QStringList nomes = nomesDaLista(campos);
    QVariantList lista = nomes.size() == 1 ? QVariantList{valores} : valores.toList();
    if (nomes.isEmpty() || lista.size() != nomes.size())
        throw Exception(u"Locate: os campos \""_s + campos + u"\" e os valores não correspondem."_s);
    QList<int> indices;
    for (qsizetype k = 0; k < nomes.size(); ++k) {
        indices.append(FDados.IndiceDoCampo(nomes[k]));
        lista[k] = TDataPacket::Converter(FDados.Field(indices[k]), lista[k]);
    }
    const Qt::CaseSensitivity caixa = semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int i = 0; i < RecordCount(); ++i) {
        bool igual = true;
        for (qsizetype k = 0; k < indices.size() && igual; ++k) {
            const QVariant v = Valor(i, indices[k]);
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
    if (FEstado == dsEdit || FEstado == dsInsert)
        Post();
}

void TClientDataSet::Edit()
{
    ExigirAtivo();
    if (FEstado == dsEdit || FEstado == dsInsert)
        return;
    if (FVisao.empty())
        throw Exception(u"Não há registro para editar."_s);
    FBuffer = FDados.Row(FVisao[FAtual]);
    FEstado = dsEdit;
}

void TClientDataSet::Cancel()
{
    if (FEstado == dsEdit || FEstado == dsInsert) {
        FEstado = dsBrowse;
        FBuffer.clear();
    }
}

QVariantList TClientDataSet::ValoresDoMestre() const
{
    QVariantList v;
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
    FBuffer = QVariantList(FDados.FieldCount());
    const QVariantList mestre = ValoresDoMestre();
    for (qsizetype k = 0; k < mestre.size() && k < FCamposDetalhe.size(); ++k)
        FBuffer[FCamposDetalhe[k]] = TDataPacket::Converter(FDados.Field(FCamposDetalhe[k]), mestre[k]);
    FEstado = dsInsert;
    FInserirAntes = false;
}

void TClientDataSet::Insert()
{
    Append();
    FInserirAntes = true;
}

void TClientDataSet::Post()
{
    if (FEstado != dsEdit && FEstado != dsInsert)
        return;
    if (FEstado == dsEdit) {
        const int r = FVisao[FAtual];
        bool chaveMudou = false;
        for (int c : FIndice)
            chaveMudou = chaveMudou || TDataPacket::Comparar(FDados.Value(r, c), FBuffer.at(c)) != 0;
        // Only the fields that changed are written: a column shared with another packet
        // is copied only when one of its values changes.
        for (int c = 0; c < FDados.FieldCount(); ++c)
            if (!FDados.Field(c).Calculado && FDados.Value(r, c) != FBuffer.at(c))
                FDados.SetValue(r, c, FBuffer.at(c));
        FBuffer.clear();
        FEstado = dsBrowse;
        Calcular(r);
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
    for (int& v : FVisao)
        if (v >= r)
            ++v;
    Calcular(r);
    if (PassaVisao(r)) {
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
    for (int& v : FVisao)
        if (v > r)
            --v;
    if (!FDesligado)
        endRemoveRows();
    else
        FPendente = true;
    FAtual = std::min(FAtual, std::max(0, RecordCount() - 1));
    FEof = FVisao.empty();
    FBof = FVisao.empty();
    Rolou();
    Mudou();
}

// A posted row leaves the view when it no longer passes, or moves to its place in the index.
void TClientDataSet::Reposicionar(int linhaFisica, bool chaveMudou)
{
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
    FVisao.erase(FVisao.begin() + de);
    const int para = PosicaoOrdenada(linhaFisica);
    FVisao.insert(FVisao.begin() + de, linhaFisica);
    if (para != de) {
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
    if (FFiltrado && FFiltro && !FFiltro->Aceita(FDados, linhaFisica))
        return false;
    if (FLigado) {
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
    for (qsizetype k = 0; k < FIndice.size(); ++k) {
        const int c = FIndice[k];
        int r = compararCampo(FDados.Field(c), FDados.Value(a, c), FDados.Value(b, c));
        if (FDescendente.value(k))
            r = -r;
        if (r != 0)
            return r < 0;
    }
    return a < b;
}

int TClientDataSet::PosicaoOrdenada(int linhaFisica) const
{
    const auto it = std::upper_bound(FVisao.begin(), FVisao.end(), linhaFisica,
                                     [this](int x, int y) { return Menor(x, y); });
    return static_cast<int>(it - FVisao.begin());
}

void TClientDataSet::MontarVisao()
{
    FValoresMestre = ValoresDoMestre();
    FVisao.clear();
    const int n = FDados.RecordCount();
    FVisao.reserve(n);
    for (int r = 0; r < n; ++r)
        if (PassaVisao(r))
            FVisao.push_back(r);
    if (FIndice.isEmpty() || FVisao.size() < 2)
        return;
    // Keys computed once per row, then one stable sort of the row numbers.
    std::vector<TChaveOrdem> chaves(FIndice.size());
    for (qsizetype k = 0; k < FIndice.size(); ++k) {
        TChaveOrdem& ch = chaves[k];
        const int c = FIndice[k];
        const TFieldType tipo = FDados.Field(c).DataType;
        ch.Desc = FDescendente.value(k);
        ch.Texto = tipo == ftString;
        ch.Real = tipo == ftFloat || tipo == ftCurrency;
        ch.Nulos.assign(n, 0);
        if (ch.Texto)
            ch.Textos.reserve(n);
        else if (ch.Real)
            ch.Reais.assign(n, 0);
        else
            ch.Inteiros.assign(n, 0);
        for (int r = 0; r < n; ++r) {
            const QVariant v = FDados.Value(r, c);
            ch.Nulos[r] = v.isNull();
            if (ch.Texto)
                ch.Textos.push_back(colacao().sortKey(v.isNull() ? QString() : v.toString()));
            else if (v.isNull())
                continue;
            else if (ch.Real)
                ch.Reais[r] = v.toDouble();
            else
                ch.Inteiros[r] = inteiroDe(v);
        }
    }
    std::stable_sort(FVisao.begin(), FVisao.end(), [&chaves](int a, int b) {
        for (const TChaveOrdem& ch : chaves) {
            const int r = ch.Comparar(a, b);
            if (r != 0)
                return ch.Desc ? r > 0 : r < 0;
        }
        return false;
    });
}

void TClientDataSet::Reconstruir(bool manterRegistro)
{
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
    if (Active() && !expressao.trimmed().isEmpty())
        novo = std::make_unique<TFiltroDataSet>(expressao, FDados, FFiltroSemCaixa);
    FFiltroTexto = expressao;
    FFiltro = std::move(novo);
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
    if (Active())
        setFilter(FFiltroTexto);
}

void TClientDataSet::setIndexFieldNames(const QString& lista, const QStringList& descendentes)
{
    const QStringList nomes = nomesDaLista(lista);
    QList<int> indice;
    QList<bool> desc;
    if (Active())
        for (const QString& nome : nomes)
            indice.append(FDados.IndiceDoCampo(nome));
    for (const QString& nome : nomes)
        desc.append(descendentes.contains(nome, Qt::CaseInsensitive));
    CheckBrowseMode();
    FIndiceTexto = lista;
    FIndice = indice;
    FDescendente = desc;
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
        if (m.isEmpty() || m.size() != d.size())
            throw Exception(u"Campos de ligação mestre-detalhe inválidos: \""_s + camposMestre +
                            u"\" / \""_s + camposDetalhe + u"\"."_s);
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
    Cancel();
    Reconstruir(false);
}

// ---------------------------------------------------------------- aggregates

QVariant TClientDataSet::Agregado(TTipoAgregado tipo, const QString& campo) const
{
    const int c = FDados.IndiceDoCampo(campo);
    const QString chave = QString::number(tipo) + u':' + QString::number(c);
    const auto it = FAgregados.constFind(chave);
    if (it != FAgregados.constEnd())
        return *it;
    QVariant resultado;
    double soma = 0;
    int conta = 0;
    for (int i = 0; i < RecordCount(); ++i) {
        const QVariant v = Valor(i, c);
        if (v.isNull())
            continue;
        ++conta;
        if (tipo == agSoma) {
            soma += v.toDouble();
        } else if (tipo == agMinimo || tipo == agMaximo) {
            const int r = compararCampo(FDados.Field(c), v, resultado);
            if (resultado.isNull() || (tipo == agMinimo ? r < 0 : r > 0))
                resultado = v;
        }
    }
    if (tipo == agSoma)
        resultado = soma;
    else if (tipo == agContagem)
        resultado = conta;
    FAgregados.insert(chave, resultado);
    return resultado;
}

// ---------------------------------------------------------------- views

void TClientDataSet::DisableControls()
{
    ++FDesligado;
}

void TClientDataSet::EnableControls()
{
    if (FDesligado == 0)
        return;
    if (--FDesligado > 0 || !FPendente)
        return;
    FPendente = false;
    beginResetModel();
    endResetModel();
    emit AfterScroll();
    emit DadosAlterados();
}

int TClientDataSet::rowCount(const QModelIndex& pai) const
{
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
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}
