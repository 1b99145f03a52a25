/*
 * Turns the rows of a data source into a pivot table. Construir reads the rows once, files each
 * under a tree of row groups and a tree of column groups, and adds its values at every crossing of
 * the nodes on both paths, so subtotals and grand totals come ready-made. Montar then lays out the
 * lines and columns from the trees and their expansion flags, without going back to the source,
 * and is all that expanding or collapsing needs. Valor and Texto turn a table position into a pair
 * of nodes and look up its sums. Changed fields, areas or filters take effect at the next
 * Construir.
 */
#include "frame/pivot/uTCubo.h"

#include "frame/core/uException.h"
#include "frame/core/uFormat.h"
#include "frame/data/uDataPacket.h"
#include "frame/data/uField.h"
#include "frame/report/uTFonteDados.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// A date value as the source gives it: a date, a date-time, or a text of 10 characters
// ("dd/mm/yyyy" or "yyyy-mm-dd", a time after it ignored).
QDate dataDe(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return valor.toDate();
    case QMetaType::QDateTime:
        return valor.toDateTime().date();
    default:
        break;
    }
    const QString t = valor.toString().trimmed().left(10);
    QDate d = QDate::fromString(t, u"dd/MM/yyyy"_s);
    if (!d.isValid())
        d = QDate::fromString(t, u"yyyy-MM-dd"_s);
    // Still invalid when neither form fits; ChaveDe then files the value under the empty group.
    return d;
}

quint64 par(int linha, int coluna)
{
    return (quint64(quint32(linha)) << 32) | quint32(coluna);
}

// Types that get a numeric key. Others, such as booleans, are grouped by their text, apart from
// dates, which ChaveDe handles itself.
bool numerico(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}
} // namespace

// A zero divisor gives a null value, which is shown as an empty cell instead of an infinity.
QVariant TSomasCelula::Razao(const QString& a, const QString& b) const
{
    const double divisor = Soma(b);
    if (divisor == 0)
        return {};
    return Soma(a) / divisor;
}

// The limits are tested from the top and belong to the better colour: with Meta 0.9 and Aceitavel
// 0.7, 0.9 is green, 0.7 yellow and 0.69 red. Yellow can only occur while Aceitavel is below Meta.
// A null value has no colour.
QColor TSemaforoCubo::Cor(const QVariant& valor) const
{
    if (valor.isNull())
        return {};
    const double v = valor.toDouble();
    if (v >= Meta)
        return QColor(0, 255, 0);
    if (v >= Aceitavel)
        return QColor(255, 255, 0);
    return QColor(255, 0, 0);
}

// Returns the child of a node for that key, adding it on first sight. The text of the first row to
// arrive stays, as later ones with the same key only find the node.
int TCubo::TArvore::Filho(int pai, const TChave& chave, const QString& texto)
{
    auto& filhos = Nos[size_t(pai)].Filhos;
    const auto it = filhos.find(chave);
    if (it != filhos.end())
        return it->second;
    const int novo = int(Nos.size());
    // The child is registered before the push_back below, since that call may move the nodes in
    // memory and leave the reference filhos dangling. For the same reason nodes point to each
    // other by index.
    filhos.emplace(chave, novo);
    TNo no;
    no.Pai = pai;
    no.Nivel = Nos[size_t(pai)].Nivel + 1;
    no.Texto = texto;
    Nos.push_back(std::move(no));
    return novo;
}

// Climbs from the node to the root and prepends each text. The root itself is left out, so node 0
// gives an empty path.
QStringList TCubo::TArvore::Caminho(int no) const
{
    QStringList r;
    for (; no > 0; no = Nos[size_t(no)].Pai)
        r.prepend(Nos[size_t(no)].Texto);
    return r;
}

// Goes down one level for each label, comparing the displayed texts and not the keys; among
// siblings with equal texts the first in key order is taken. An empty path gives the root, 0, and
// an unknown label gives -1.
int TCubo::TArvore::Procurar(const QStringList& rotulos) const
{
    int no = 0;
    for (const QString& rotulo : rotulos) {
        int achado = -1;
        for (const auto& [chave, filho] : Nos[size_t(no)].Filhos)
            if (Nos[size_t(filho)].Texto == rotulo) {
                achado = filho;
                break;
            }
        if (achado < 0)
            return -1;
        no = achado;
    }
    return no;
}

// The returned reference points into the field list and goes stale as soon as the list grows or is
// reordered. Set the field up through it before adding the next.
TCampoCubo& TCubo::AdicionarCampo(const TCampoCubo& campo)
{
    FCampos.append(campo);
    return FCampos.last();
}

TCampoCubo* TCubo::Campo(const QString& nome)
{
    for (TCampoCubo& c : FCampos)
        if (c.Nome == nome)
            return &c;
    return nullptr;
}

// Only the field list changes here. The index lists of the last Construir still hold the old
// positions, so Construir has to run before the pivot is read again.
bool TCubo::MoverCampo(const QString& nome, TAreaCubo area, int posicao)
{
    qsizetype atual = -1;
    for (qsizetype i = 0; i < FCampos.size(); ++i)
        if (FCampos[i].Nome == nome)
            atual = i;
    if (atual < 0)
        return false;
    if (FCampos[atual].FixoEmDados && area != TAreaCubo::Dados)
        return false;
    // The field is taken out first, so posicao counts only the others.
    TCampoCubo campo = FCampos.takeAt(atual);
    campo.Area = area;
    // Before the posicao-th field of the target area, else at the end.
    qsizetype destino = FCampos.size();
    // Counts the visible fields of the target area until posicao is reached. With A, B, C in the
    // area and C moved to 1, A is number 0 and B number 1, so C goes in before B: A, C, B. Hidden
    // fields are skipped in the count, and a position past the last one falls back to the end.
    int n = 0;
    for (qsizetype i = 0; i < FCampos.size() && posicao >= 0; ++i)
        if (FCampos[i].Area == area && FCampos[i].Visivel) {
            if (n == posicao) {
                destino = i;
                break;
            }
            ++n;
        }
    FCampos.insert(destino, campo);
    return true;
}

// The pointers lead into the field list and hold only until it changes. Their order is the order
// of the levels.
QList<const TCampoCubo*> TCubo::CamposDaArea(TAreaCubo area) const
{
    QList<const TCampoCubo*> r;
    for (const TCampoCubo& c : FCampos)
        if (c.Area == area && c.Visivel)
            r.append(&c);
    return r;
}

// Gives a source value its key, which decides the group it belongs to, and the text shown for it.
// Rows are matched by key, so two values whose formats look alike still form separate groups.
std::pair<TCubo::TChave, QString> TCubo::ChaveDe(const TCampoCubo& campo, int linhaFonte, int coluna) const
{
    const QVariant valor = FFonte->Valor(linhaFonte, coluna);
    TChave chave;
    if (campo.Grupo != TGrupoData::Nenhum) {
        const QDate d = dataDe(valor);
        // An unreadable date gets the same empty key as a null value, so both land in one group.
        if (!d.isValid())
            return {chave, QString()};
        chave.Numero = true;
        switch (campo.Grupo) {
        case TGrupoData::Ano:
            chave.N = d.year();
            return {chave, QString::number(d.year())};
        case TGrupoData::Mes: {
            // The month is keyed by its number alone: March of 2023 and March of 2024 share a
            // group unless a year field stands at a level above.
            chave.N = d.month();
            // The names are Brazilian Portuguese whatever the system's language, with the first
            // letter raised: "março" becomes "Março".
            const QString mes = QLocale(QLocale::Portuguese, QLocale::Brazil).standaloneMonthName(d.month());
            return {chave, mes.left(1).toUpper() + mes.mid(1)};
        }
        default:
            chave.N = d.day();
            return {chave, QString::number(d.day())};
        }
    }
    if (valor.isNull())
        return {chave, QString()};
    if (numerico(valor)) {
        chave.Numero = true;
        // Integers and doubles share this form of key, so 1 and 1.0 fall in the same group.
        chave.N = valor.toDouble();
    } else if (valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime) {
        chave.Numero = true;
        chave.N = double(valor.toDateTime().toMSecsSinceEpoch());
    } else {
        chave.T = valor.toString();
    }
    return {chave, Formatar(valor, campo.Formato)};
}

// Lists the distinct values in key order. Filters are not applied, so a value that is currently
// filtered out can still be offered and chosen again.
QStringList TCubo::ValoresDoCampo(const QString& nome) const
{
    const TCampoCubo* campo = nullptr;
    for (const TCampoCubo& c : FCampos)
        if (c.Nome == nome)
            campo = &c;
    if (!campo || !FFonte)
        return {};
    const int coluna = FFonte->IndiceDoCampo(campo->Campo);
    if (coluna < 0)
        return {};
    std::map<TChave, QString> valores;
    for (int r = 0; r < FFonte->Linhas(); ++r) {
        auto [chave, texto] = ChaveDe(*campo, r, coluna);
        valores.emplace(chave, texto);
    }
    QStringList lista;
    for (const auto& [chave, texto] : valores)
        lista << texto;
    return lista;
}

void TCubo::Construir()
{
    // The loop below hangs the first level under node 0, so both trees must still have their root
    // after Limpar.
    FArvoreLinhas.Limpar();
    FArvoreColunas.Limpar();
    FIndice.clear();
    FAcumulados.clear();
    FRegistros = 0;
    FIndicesDados.clear();
    FIndicesLinha.clear();
    FIndicesColuna.clear();
    FDadosAcumulados.clear();
    for (int i = 0; i < int(FCampos.size()); ++i) {
        const TCampoCubo& c = FCampos[i];
        if (c.Area == TAreaCubo::Dados) {
            // Hidden data fields are summed as well, because a custom calculation may ask for them
            // by name; only the visible ones become columns.
            FDadosAcumulados.append(i);
            if (c.Visivel)
                FIndicesDados.append(i);
        } else if (c.Visivel && c.Area == TAreaCubo::Linha) {
            FIndicesLinha.append(i);
        } else if (c.Visivel && c.Area == TAreaCubo::Coluna) {
            FIndicesColuna.append(i);
        }
    }
    FNiveisLinha = int(FIndicesLinha.size());
    FNiveisColuna = int(FIndicesColuna.size());
    // FRegistros is 0 at this point, so Montar just empties the table.
    if (!FFonte) {
        Montar();
        return;
    }
    // Columns are resolved once, before the rows are read. A field that the source does not have
    // stops the build, even a hidden one in the data area.
    auto colunaDe = [this](const TCampoCubo& c) {
        const int col = FFonte->IndiceDoCampo(c.Campo);
        if (col < 0)
            throw Exception(u"Campo \""_s + c.Campo + u"\" não encontrado."_s);
        return col;
    };
    QList<int> colLinha, colColuna, colDados;
    for (int i : FIndicesLinha)
        colLinha << colunaDe(FCampos[i]);
    for (int i : FIndicesColuna)
        colColuna << colunaDe(FCampos[i]);
    for (int i : FDadosAcumulados)
        colDados << colunaDe(FCampos[i]);
    QList<QPair<int, QSet<QString>>> filtros;
    // A filter counts whatever area its field stands in, so it stays in force after the field is
    // dragged from the filters to the rows.
    for (int i = 0; i < int(FCampos.size()); ++i)
        if (!FCampos[i].ValoresFiltro.isEmpty())
            filtros.append(
                {i, QSet<QString>(FCampos[i].ValoresFiltro.cbegin(), FCampos[i].ValoresFiltro.cend())});
    QList<int> colFiltros;
    for (const auto& f : filtros)
        colFiltros << colunaDe(FCampos[f.first]);

    const size_t nDados = size_t(FDadosAcumulados.size());
    // One slot more than there are levels, as slot 0 is the root.
    std::vector<int> nosLinha(size_t(FNiveisLinha) + 1), nosColuna(size_t(FNiveisColuna) + 1);
    std::vector<double> valores(nDados);
    std::vector<bool> presentes(nDados);
    const int linhas = FFonte->Linhas();
    for (int r = 0; r < linhas; ++r) {
        bool passa = true;
        // Compared by displayed text, the same text that ValoresDoCampo offers for choosing.
        for (qsizetype f = 0; f < filtros.size() && passa; ++f)
            passa = filtros[f].second.contains(ChaveDe(FCampos[filtros[f].first], r, colFiltros[f]).second);
        if (!passa)
            continue;
        ++FRegistros;
        nosLinha[0] = 0;
        for (int n = 0; n < FNiveisLinha; ++n) {
            auto [chave, texto] = ChaveDe(FCampos[FIndicesLinha[n]], r, colLinha[n]);
            // Each level hangs under the node found for the level before it, so a row of Sul and
            // Loja 1 fills the path root, Sul, Sul/Loja 1.
            nosLinha[size_t(n) + 1] = FArvoreLinhas.Filho(nosLinha[size_t(n)], chave, texto);
        }
        nosColuna[0] = 0;
        for (int n = 0; n < FNiveisColuna; ++n) {
            auto [chave, texto] = ChaveDe(FCampos[FIndicesColuna[n]], r, colColuna[n]);
            nosColuna[size_t(n) + 1] = FArvoreColunas.Filho(nosColuna[size_t(n)], chave, texto);
        }
        for (size_t d = 0; d < nDados; ++d) {
            const QVariant v = FFonte->Valor(r, colDados[qsizetype(d)]);
            // A null adds neither to the sum nor to the count: 10, null and 20 give a sum of 30
            // over 2 values, so a mean of 15.
            presentes[d] = !v.isNull();
            valores[d] = presentes[d] ? v.toDouble() : 0;
        }
        // The row is added at every pair of nodes from the two paths. With two row levels and one
        // column level that makes 3 x 2 = 6 accumulators, from the finest cell up to the pair (0,
        // 0), the overall total.
        for (int nl : nosLinha)
            for (int nc : nosColuna) {
                const quint64 chave = par(nl, nc);
                auto it = FIndice.find(chave);
                // Accumulators exist only for crossings that occur in the data. The hash stores a
                // position and not a pointer, because the vector moves its elements as it grows.
                if (it == FIndice.end()) {
                    it = FIndice.insert(chave, int(FAcumulados.size()));
                    FAcumulados.push_back({std::vector<double>(nDados), std::vector<qint64>(nDados)});
                }
                TAcumulado& a = FAcumulados[size_t(*it)];
                for (size_t d = 0; d < nDados; ++d)
                    if (presentes[d]) {
                        a.Somas[d] += valores[d];
                        ++a.Contagens[d];
                    }
            }
    }
    // Expansion follows the paths the user collapsed before.
    for (size_t n = 1; n < FArvoreLinhas.Nos.size(); ++n)
        FArvoreLinhas.Nos[n].Expandido =
            !FRecolhidosLinha.contains(FArvoreLinhas.Caminho(int(n)).join(QChar(0x1f)));
    for (size_t n = 1; n < FArvoreColunas.Nos.size(); ++n)
        FArvoreColunas.Nos[n].Expandido =
            !FRecolhidosColuna.contains(FArvoreColunas.Caminho(int(n)).join(QChar(0x1f)));
    Montar();
}

// Walks the tree depth first and puts a group's total after its members: Sul expanded over Loja 1
// and Loja 2 gives the lines Loja 1, Loja 2, Sul Total. With TotaisLinha off an expanded group has
// no line of its own.
void TCubo::MontarLinhas(int no, int niveis)
{
    for (const auto& [chave, filho] : FArvoreLinhas.Nos[size_t(no)].Filhos) {
        const TNo& n = FArvoreLinhas.Nos[size_t(filho)];
        TLinhaCubo l;
        l.No = filho;
        l.Nivel = n.Nivel;
        l.Rotulos = FArvoreLinhas.Caminho(filho);
        // The last level has nothing below it, so it counts as not expanded whatever its node's
        // flag says.
        l.Expansivel = n.Nivel < niveis;
        l.Expandido = l.Expansivel && n.Expandido;
        if (!l.Expandido) {
            FLinhas.append(l);
            continue;
        }
        MontarLinhas(filho, niveis);
        if (TotaisLinha) {
            l.Tipo = TTipoLinhaCubo::Total;
            FLinhas.append(l);
        }
    }
}

// The same walk as for the lines, but it notes only node and type; Montar spreads each entry over
// the data fields afterwards.
void TCubo::MontarColunas(int no, int niveis)
{
    for (const auto& [chave, filho] : FArvoreColunas.Nos[size_t(no)].Filhos) {
        const TNo& n = FArvoreColunas.Nos[size_t(filho)];
        const bool expandido = n.Nivel < niveis && n.Expandido;
        if (!expandido) {
            FColunasNos.append({filho, TTipoLinhaCubo::Item});
            continue;
        }
        MontarColunas(filho, niveis);
        if (TotaisColuna)
            FColunasNos.append({filho, TTipoLinhaCubo::Total});
    }
}

void TCubo::Montar()
{
    FLinhas.clear();
    FColunas.clear();
    FColunasNos.clear();
    // When no row passes the filters even the grand total is left out, and the table is empty.
    if (FRegistros == 0)
        return;
    MontarLinhas(0, FNiveisLinha);
    // Without row fields the root is the only line, present even with TotalGeralLinha off, and
    // typed as an ordinary item so that it is not shown as a total.
    if (FNiveisLinha == 0 || TotalGeralLinha) {
        TLinhaCubo geral;
        geral.Tipo = FNiveisLinha == 0 ? TTipoLinhaCubo::Item : TTipoLinhaCubo::TotalGeral;
        FLinhas.append(geral);
    }
    if (FNiveisColuna == 0) {
        FColunasNos.append({0, TTipoLinhaCubo::Item});
    } else {
        MontarColunas(0, FNiveisColuna);
        if (TotalGeralColuna)
            FColunasNos.append({0, TTipoLinhaCubo::TotalGeral});
    }
    // The data fields stand side by side under each column node: two years plus the grand total
    // with two data fields make 6 columns. Without a visible data field there are none.
    for (const auto& [no, tipo] : FColunasNos)
        for (int d = 0; d < int(FIndicesDados.size()); ++d) {
            TColunaCubo c;
            c.No = no;
            c.Tipo = tipo;
            c.Rotulos = FArvoreColunas.Caminho(no);
            c.Dado = d;
            FColunas.append(c);
        }
}

QStringList TCubo::TitulosLinhas() const
{
    QStringList r;
    for (int i : FIndicesLinha)
        r << FCampos[i].Titulo;
    return r;
}

// Joins the column's labels and the data field's title, as in "2024 Total - Vendas". Without
// column fields there are no labels and the data title stands alone.
QString TCubo::TituloColuna(int coluna) const
{
    const TColunaCubo& c = FColunas.at(coluna);
    QStringList partes = c.Rotulos;
    if (c.Tipo == TTipoLinhaCubo::Total && !partes.isEmpty())
        partes.last() += u" Total"_s;
    else if (c.Tipo == TTipoLinhaCubo::TotalGeral)
        partes = QStringList{u"Total Geral"_s};
    partes << FCampos[FIndicesDados[c.Dado]].Titulo;
    return partes.join(u" - "_s);
}

// Null when no source row fell on that crossing. The pointer holds until the next Construir.
const TCubo::TAcumulado* TCubo::Acumulado(int noLinha, int noColuna) const
{
    const auto it = FIndice.constFind(par(noLinha, noColuna));
    return it == FIndice.cend() ? nullptr : &FAcumulados[size_t(*it)];
}

QVariant TCubo::ValorNo(int noLinha, int noColuna, int dado) const
{
    const TAcumulado* a = Acumulado(noLinha, noColuna);
    if (!a)
        return {};
    // dado counts the visible data fields, while the sums are stored for hidden ones too, so the
    // number is translated by way of the field's position. With Custo hidden ahead of Venda, dado
    // 0 is Venda and its sums are at 1.
    const int indice = FIndicesDados.at(dado);
    const TCampoCubo& campo = FCampos[indice];
    const auto d = size_t(FDadosAcumulados.indexOf(indice));
    switch (campo.Resumo) {
    case TResumoCubo::Soma:
    case TResumoCubo::Moeda:
        return a->Somas[d];
    case TResumoCubo::Media:
        return a->Contagens[d] == 0 ? QVariant() : QVariant(a->Somas[d] / double(a->Contagens[d]));
    case TResumoCubo::Contagem:
        return a->Contagens[d];
    case TResumoCubo::PercentualColuna: {
        // The share is taken of the whole column, at the root of the lines, and not of the parent
        // group: 50 out of 200 gives 0.25 at any level.
        const TAcumulado* total = Acumulado(0, noColuna);
        if (!total || total->Somas[d] == 0)
            return {};
        return a->Somas[d] / total->Somas[d];
    }
    case TResumoCubo::Personalizado: {
        if (!campo.Calculo)
            return {};
        auto posicao = [this](const QString& nome) {
            for (qsizetype i = 0; i < FDadosAcumulados.size(); ++i)
                if (FCampos[FDadosAcumulados[i]].Nome == nome)
                    return size_t(i);
            throw Exception(u"Campo \""_s + nome + u"\" não está na área de dados."_s);
        };
        // The calculation reads the sums of this same crossing by field name. A ratio on a total
        // line is therefore made from the totals: groups of 10/20 and 30/40 give 40/60, not a sum
        // of two ratios. The functions refer to locals of this call, so the object must not be
        // kept beyond it.
        const TSomasCelula somas([&](const QString& nome) { return a->Somas[posicao(nome)]; },
                                 [&](const QString& nome) { return a->Contagens[posicao(nome)]; });
        return campo.Calculo(somas);
    }
    }
    return {};
}

QVariant TCubo::Valor(int linha, int coluna) const
{
    const TColunaCubo& c = FColunas.at(coluna);
    return ValorNo(FLinhas.at(linha).No, c.No, c.Dado);
}

// The field's own Formato comes first, and the defaults by kind of summary step in only when it is
// empty. Currency without a format takes the symbol and separators of the application's default
// locale, with two decimals.
QString TCubo::Texto(int linha, int coluna) const
{
    const TCampoCubo& campo = FCampos[FIndicesDados.at(FColunas.at(coluna).Dado)];
    QString formato = campo.Formato;
    if (formato.isEmpty() && campo.Resumo == TResumoCubo::PercentualColuna)
        formato = u"0.00%"_s;
    if (formato.isEmpty() && campo.Resumo == TResumoCubo::Moeda) {
        const QVariant v = Valor(linha, coluna);
        return v.isNull() ? QString()
                          : QLocale().toCurrencyString(v.toDouble(), QLocale().currencySymbol(), 2);
    }
    return Formatar(Valor(linha, coluna), formato);
}

// Colours only the cells of the field that Semaforo names, judging the raw value and not the
// formatted text. Totals of that field are coloured too.
QColor TCubo::CorFundo(int linha, int coluna) const
{
    if (!Semaforo)
        return {};
    const TCampoCubo& campo = FCampos[FIndicesDados.at(FColunas.at(coluna).Dado)];
    if (campo.Nome != Semaforo->Campo)
        return {};
    return Semaforo->Cor(Valor(linha, coluna));
}

// The number can be passed to ValorNo, but it should be looked up again after each Construir,
// which numbers the nodes anew.
int TCubo::NoLinha(const QStringList& rotulos) const
{
    return FArvoreLinhas.Procurar(rotulos);
}

int TCubo::NoColuna(const QStringList& rotulos) const
{
    return FArvoreColunas.Procurar(rotulos);
}

void TCubo::ExpandirLinha(const QStringList& rotulos, bool expandido)
{
    const int no = FArvoreLinhas.Procurar(rotulos);
    // Neither the root (0) nor an unknown path (-1) can be collapsed.
    if (no <= 0)
        return;
    FArvoreLinhas.Nos[size_t(no)].Expandido = expandido;
    const QString caminho = rotulos.join(QChar(0x1f));
    // The state is kept twice: the node's flag serves the layout made just below, and the set of
    // paths restores it when the next Construir creates new nodes.
    if (expandido)
        FRecolhidosLinha.remove(caminho);
    else
        FRecolhidosLinha.insert(caminho);
    Montar();
}

// An unknown path is reported as collapsed.
bool TCubo::LinhaExpandida(const QStringList& rotulos) const
{
    const int no = FArvoreLinhas.Procurar(rotulos);
    return no >= 0 && FArvoreLinhas.Nos[size_t(no)].Expandido;
}

// Works as ExpandirLinha does, on the column tree and its own set of paths.
void TCubo::ExpandirColuna(const QStringList& rotulos, bool expandido)
{
    const int no = FArvoreColunas.Procurar(rotulos);
    if (no <= 0)
        return;
    FArvoreColunas.Nos[size_t(no)].Expandido = expandido;
    const QString caminho = rotulos.join(QChar(0x1f));
    if (expandido)
        FRecolhidosColuna.remove(caminho);
    else
        FRecolhidosColuna.insert(caminho);
    Montar();
}

void TCubo::ExpandirTudo(bool expandido)
{
    // Clearing the sets also forgets groups that are not in the trees at the moment, such as those
    // hidden by a filter.
    FRecolhidosLinha.clear();
    FRecolhidosColuna.clear();
    for (size_t n = 1; n < FArvoreLinhas.Nos.size(); ++n) {
        FArvoreLinhas.Nos[n].Expandido = expandido;
        // Last-level nodes are noted too. Their flag has no effect now, but they start out
        // collapsed if a deeper field is added later.
        if (!expandido)
            FRecolhidosLinha.insert(FArvoreLinhas.Caminho(int(n)).join(QChar(0x1f)));
    }
    for (size_t n = 1; n < FArvoreColunas.Nos.size(); ++n) {
        FArvoreColunas.Nos[n].Expandido = expandido;
        if (!expandido)
            FRecolhidosColuna.insert(FArvoreColunas.Caminho(int(n)).join(QChar(0x1f)));
    }
    Montar();
}

QString TCubo::Formatar(const QVariant& valor, const QString& formato)
{
    if (valor.isNull())
        return {};
    // A format with "%.2d" marks a duration in seconds, split into hours, minutes and seconds:
    // 3725 gives 1, 2 and 5. Rounding comes before the split, so 59.6 becomes one full minute and
    // not 60 seconds.
    if (formato.contains(u"%.2d"_s)) {
        const qint64 s = std::llround(valor.toDouble());
        return Format(formato, {s / 3600, (s / 60) % 60, s % 60});
    }
    TFieldDef def;
    def.DisplayFormat = formato;
    // Without a format a double shows decimals only when it has any: 12.0 takes "0" and 12.5 takes
    // "0.##".
    if (formato.isEmpty() && valor.typeId() == QMetaType::Double)
        def.DisplayFormat = std::floor(valor.toDouble()) == valor.toDouble() ? u"0"_s : u"0.##"_s;
    return TField::Formatar(def, valor);
}
