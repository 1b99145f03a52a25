/*
 * Lays out a report: it combines a layout, its data sources and the drill-down state into a
 * document of pages with placed items. Iniciar must run first; it checks the sources, compiles the
 * band texts, finds the group printings and computes their aggregates. Continuar then takes steps
 * from ProximosPassos, roughly a master row at a time, breaks pages, and prints each band through
 * Preparar and Colocar. The position is kept in D between calls, so the layout can stop at a page
 * break and resume. Entregar comes last, as it moves the document out.
 */
#include "frame/report/uTConstrutorRelatorio.h"

#include "frame/core/uException.h"
#include "frame/report/uTFormatoRelatorio.h"
#include "frame/core/uLog.h"

#include <QElapsedTimer>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
enum class TSistema
{
    Pagina,
    Data,
    Hora,
    Linha
};
}

// One piece of an element's text, cut at its markers so that printing needs no parsing. "Total:
// [valor] kg" becomes the literal "Total: ", a token for valor, and the literal " kg".
struct TConstrutorRelatorio::TToken
{
    enum TTipo
    {
        Literal,
        Sistema,
        Variavel,
        CampoMestre,
        CampoDetalhe,
        Valor
    };
    TToken() = default;
    TToken(TTipo tipo, QString texto, int indice = -1, TSistema qual = TSistema::Pagina,
           QVariant constante = {})
        : Tipo(tipo), Texto(std::move(texto)), Indice(indice), Qual(qual), Constante(std::move(constante))
    {
    }
    TTipo Tipo = Literal;
    QString Texto; // literal text, or the lower-case name of a report value
    int Indice = -1;
    TSistema Qual = TSistema::Pagina;
    // A variable's value, copied when the band is compiled; later changes to the variables do not
    // reach it.
    QVariant Constante;
};

// Points into the layout held by the builder, and bands and elements also serve as keys by
// address. The layout's bands must therefore not be moved, added or removed once Iniciar has
// compiled them.
struct TConstrutorRelatorio::TElementoCompilado
{
    const TElemento* Elemento = nullptr;
    QList<TToken> Tokens;
    int CampoAgregado = -1; // -1 with an aggregate: count rows
    bool AgregadoNoDetalhe = false;
};

// One printing of a group, covering the master rows Primeira to Ultima, both included. Pai is the
// index of the printing that encloses it, -1 at the outermost level. Valores holds values by
// lower-case name, which hooks may add to or overwrite; Agregados holds what the elements
// themselves print.
struct TConstrutorRelatorio::TInstancia
{
    int Grupo = 0;
    int Pai = -1;
    int Primeira = 0;
    int Ultima = 0;
    QHash<QString, QVariant> Valores;
    QHash<const TElemento*, QVariant> Agregados;
};

// One band to print, with the rows its fields are read from. Mestre is -1 when there is no master
// row, and LinhaDetalhe is -1 for anything but a detail's data band.
struct TConstrutorRelatorio::TPasso
{
    TPasso(const TBanda* banda, int mestre, int detalhe = -1, int linhaDetalhe = -1, int instancia = -1,
           int numero = 0, int grupo = -1)
        : Banda(banda), Mestre(mestre), Detalhe(detalhe), LinhaDetalhe(linhaDetalhe), Instancia(instancia),
          Numero(numero), Grupo(grupo)
    {
    }
    const TBanda* Banda = nullptr;
    int Mestre = -1;
    int Detalhe = -1;
    int LinhaDetalhe = -1;
    int Instancia = -1;
    // Counted from 1 on data bands, within the innermost group, and on detail rows, within their
    // master row; 0 on the other bands.
    int Numero = 0;
    int Grupo = -1; // for group headers and footers
};

struct TConstrutorRelatorio::TDados
{
    QHash<QString, const TFonteDados*> Fontes;
    QHash<QString, QVariant> Variaveis; // lower-case names
    const TFonteDados* Mestre = nullptr;
    QList<const TFonteDados*> FontesDetalhe;
    // This list and the next two run parallel to FLayout.Detalhes. A value of -1 marks a detail
    // not linked to the master, whose rows are in TodasDoDetalhe instead of the index.
    QList<int> CampoMestreDetalhe;
    QList<QHash<QString, QList<int>>> IndiceDetalhe;
    QList<QList<int>> TodasDoDetalhe;
    QHash<const TBanda*, QList<TElementoCompilado>> Compilados;
    QHash<const TBanda*, int> DetalheDaBanda;
    QSet<QString> NomesDeValores;
    QList<TInstancia> Instancias;
    QHash<QString, QVariant> ValoresGlobais;
    QHash<const TElemento*, QVariant> AgregadosGlobais;
    // Taken once in Iniciar, so every page shows the same date and time however long the layout
    // takes.
    QDateTime Agora;
    // The first of two passes only runs the hooks: nothing is kept of its pages.
    bool PrimeiraPassagem = false;

    // The band printings of the row being laid out, and the walk over the rows that gives
    // them (drill-down state, the group printings open at each level and whether each is
    // collapsed, the line number within the innermost group).
    QList<TPasso> Passos;
    int Indice = 0;
    TEstadoDrillDown EstadoPassos;
    int Linha = 0;
    bool Resumido = false;
    int ProximaInstancia = 0;
    QList<int> Abertas;
    QList<bool> Recolhida;
    int Numero = 0;

    // Layout progress.
    bool PaginaAberta = false;
    // True until a body band is placed on the open page; headers do not count. It lets a band
    // taller than the page be placed on an empty one instead of opening new pages forever.
    bool CorpoVazio = true;
    double Y = 0;
    double Limite = 0;
    // The last master row reached by the body, from which page headers and footers take their
    // fields; -1 before the first.
    int UltimoMestre = -1;
    int PaginasFechadas = 0;
};

TConstrutorRelatorio::TConstrutorRelatorio(TLayoutRelatorio layout, QHash<QString, const TFonteDados*> fontes,
                                           QHash<QString, QVariant> variaveis, TEstadoDrillDown estado)
    : D(std::make_unique<TDados>()), FLayout(std::move(layout)), FEstado(std::move(estado))
{
    // Null sources are left out, so Iniciar reports them as not supplied. Names are lowered here
    // because the lookups use lower-case keys.
    for (auto it = fontes.cbegin(); it != fontes.cend(); ++it)
        if (it.value())
            D->Fontes.insert(it.key().toLower(), it.value());
    for (auto it = FLayout.Variaveis.cbegin(); it != FLayout.Variaveis.cend(); ++it)
        D->Variaveis.insert(it.key().toLower(), it.value());
    // Inserted after the layout's own variables, so the caller's value replaces a default of the
    // same name.
    for (auto it = variaveis.cbegin(); it != variaveis.cend(); ++it)
        D->Variaveis.insert(it.key().toLower(), it.value());
}

TConstrutorRelatorio::~TConstrutorRelatorio() = default;

std::unique_ptr<TDocumentoRelatorio>
TConstrutorRelatorio::Construir(const TLayoutRelatorio& layout,
                                const QHash<QString, const TFonteDados*>& fontes,
                                const QHash<QString, QVariant>& variaveis, const TEstadoDrillDown& estado)
{
    TConstrutorRelatorio c(layout, fontes, variaveis, estado);
    c.Iniciar();
    c.Continuar();
    return c.Entregar();
}

std::unique_ptr<TDocumentoRelatorio> TConstrutorRelatorio::Entregar()
{
    // Leaves FDocumento empty, so nothing that reads the document may be called on the builder
    // afterwards.
    return std::move(FDocumento);
}

int TConstrutorRelatorio::PaginasProntas() const
{
    // The page still being filled is not counted, since its body and footer may be incomplete.
    return FConcluido ? FDocumento->Paginas() : D->PaginasFechadas;
}

int TConstrutorRelatorio::Progresso() const
{
    if (FConcluido)
        return 1000;
    const int linhas = D->Mestre ? D->Mestre->Linhas() : 0;
    // Measured in master rows, not pages: 500 of 2000 rows give 249. The 64-bit product avoids
    // overflow on large sources, and the factor 999 keeps 1000 for a finished report.
    return linhas > 0 ? int(qint64(std::min(D->Linha, linhas)) * 999 / linhas) : 0;
}

void TConstrutorRelatorio::Transmitir(
    const std::function<void(const TDocumentoRelatorio&, int pagina)>& pagina)
{
    // Each round completes one more page, hands over the finished pages still held, and releases
    // them, so the document does not pile up in memory. The page in progress is kept for the next
    // round, and pages finished before this call are delivered as well.
    for (;;) {
        const bool fim = Continuar(1);
        const int prontas = PaginasProntas();
        for (int p = FDocumento->PrimeiraGuardada(); p < prontas; ++p)
            pagina(*FDocumento, p);
        FDocumento->Liberar(prontas);
        if (fim)
            return;
    }
}

void TConstrutorRelatorio::Iniciar()
{
    const QString& rel = FLayout.Nome;
    auto fonte = [&](const QString& nome) {
        const TFonteDados* f = D->Fontes.value(nome.toLower());
        if (!f)
            throw Exception(QString(u"A fonte de dados \""_s % nome % u"\" do relatório \""_s % rel %
                                    u"\" não foi informada."_s));
        return f;
    };
    D->Mestre = fonte(FLayout.Fonte);
    for (const TDetalhe& d : FLayout.Detalhes) {
        const TFonteDados* f = fonte(d.Fonte);
        D->FontesDetalhe << f;
        QHash<QString, QList<int>> indice;
        QList<int> todas;
        int campoMestre = -1;
        // Detail rows are indexed by the text of their key, so a number and a string match when
        // they read the same. Keys 7, 8, 7 give "7" the rows 0 and 2, and each master row finds
        // its children without a scan.
        if (!d.CampoMestre.isEmpty()) {
            campoMestre = D->Mestre->CampoObrigatorio(d.CampoMestre, rel);
            const int campoDetalhe = f->CampoObrigatorio(d.CampoDetalhe, rel);
            for (int r = 0; r < f->Linhas(); ++r)
                indice[f->Valor(r, campoDetalhe).toString()].append(r);
        } else {
            for (int r = 0; r < f->Linhas(); ++r)
                todas << r;
        }
        D->CampoMestreDetalhe << campoMestre;
        D->IndiceDetalhe << indice;
        D->TodasDoDetalhe << todas;
    }

    // Names that aggregates publish, and those hooks set, are report values.
    for (TBanda* b : FLayout.Bandas())
        for (const TElemento& e : b->Elementos)
            if (e.Agregado != TAgregado::Nenhum && !e.Nome.isEmpty())
                D->NomesDeValores.insert(e.Nome.toLower());
    for (const QString& v : FLayout.Valores)
        D->NomesDeValores.insert(v.toLower());

    // Compiled only after all value names are collected: a page header may name a total that the
    // summary publishes, and Compilar raises on a name it does not know.
    for (TBanda* b : {&FLayout.CabecalhoPagina, &FLayout.CabecalhoColunas, &FLayout.Dados, &FLayout.Resumo,
                      &FLayout.RodapePagina})
        Compilar(*b, -1);
    for (const TGrupo& g : FLayout.Grupos) {
        // Raises for a missing group field here, so MontarGrupos can use the column index without
        // checking it.
        D->Mestre->CampoObrigatorio(g.Campo, rel);
        Compilar(g.Cabecalho, -1);
        Compilar(g.Rodape, -1);
    }
    for (int i = 0; i < FLayout.Detalhes.size(); ++i) {
        const TDetalhe& d = FLayout.Detalhes.at(i);
        Compilar(d.Cabecalho, i);
        Compilar(d.Dados, i);
        Compilar(d.Rodape, i);
    }

    D->Agora = QDateTime::currentDateTime();
    // The groups come first because their row ranges are what the group aggregates are computed
    // over.
    MontarGrupos();
    CalcularAgregados();
    if (FLayout.DuasPassagens) {
        // First pass: run every band (and its hooks), those of collapsed groups included, so
        // that values stored by later bands are known when the pages are laid out for good.
        TEstadoDrillDown tudoAberto;
        tudoAberto.Todos(true);
        D->PrimeiraPassagem = true;
        Reiniciar(tudoAberto);
        Continuar();
        D->PrimeiraPassagem = false;
    }
    // Goes back to the first row with the real drill-down state. The group printings and the
    // values stored by hooks survive, which is what makes the first pass useful.
    Reiniciar(FEstado);
}

void TConstrutorRelatorio::Compilar(const TBanda& banda, int detalhe)
{
    static const QRegularExpression marcador(u"\\[([^\\[\\]]+)\\]"_s);
    const TFonteDados* fonteDetalhe = detalhe >= 0 ? D->FontesDetalhe.at(detalhe) : nullptr;
    D->DetalheDaBanda.insert(&banda, detalhe);
    QList<TElementoCompilado> compilados;
    for (const TElemento& e : banda.Elementos) {
        TElementoCompilado c;
        c.Elemento = &e;
        if (e.Agregado != TAgregado::Nenhum && !e.CampoAgregado.isEmpty()) {
            // Only a detail footer aggregates over detail rows; every other band takes the field
            // from the master source.
            const bool deDetalhe = banda.Tipo == TTipoBanda::RodapeDetalhe;
            c.AgregadoNoDetalhe = deDetalhe;
            c.CampoAgregado =
                (deDetalhe ? fonteDetalhe : D->Mestre)->CampoObrigatorio(e.CampoAgregado, FLayout.Nome);
        }
        if (e.Tipo == TTipoElemento::Texto && e.Agregado == TAgregado::Nenhum) {
            qsizetype pos = 0;
            // For "Total: [valor] kg" the match spans positions 7 to 14: the text before it
            // becomes a literal, pos moves to 14, and the remaining " kg" is added after the loop.
            auto it = marcador.globalMatch(e.Texto);
            while (it.hasNext()) {
                const auto m = it.next();
                if (m.capturedStart() > pos)
                    c.Tokens.append({TToken::Literal, e.Texto.mid(pos, m.capturedStart() - pos)});
                pos = m.capturedEnd();
                const QString nome = m.captured(1).trimmed();
                const QString chave = nome.toLower();
                TToken t;
                // The order decides when names coincide: system names, then variables, detail
                // fields, master fields and report values. An unknown name prints as nothing in an
                // optional element and raises in any other.
                if (chave == u"page#"_s || chave == u"page"_s)
                    t = {TToken::Sistema, {}, -1, TSistema::Pagina};
                else if (chave == u"date"_s)
                    t = {TToken::Sistema, {}, -1, TSistema::Data};
                else if (chave == u"time"_s)
                    t = {TToken::Sistema, {}, -1, TSistema::Hora};
                else if (chave == u"line"_s || chave == u"line#"_s)
                    t = {TToken::Sistema, {}, -1, TSistema::Linha};
                else if (D->Variaveis.contains(chave))
                    t = {TToken::Variavel, {}, -1, TSistema::Pagina, D->Variaveis.value(chave)};
                else if (fonteDetalhe && fonteDetalhe->IndiceDoCampo(nome) >= 0)
                    t = {TToken::CampoDetalhe, {}, fonteDetalhe->IndiceDoCampo(nome)};
                else if (D->Mestre->IndiceDoCampo(nome) >= 0)
                    t = {TToken::CampoMestre, {}, D->Mestre->IndiceDoCampo(nome)};
                else if (D->NomesDeValores.contains(chave))
                    t = {TToken::Valor, chave};
                else if (e.Opcional)
                    t = {TToken::Literal, QString()};
                else
                    throw Exception(QString(u"O campo \""_s % nome %
                                            u"\" não existe nos dados do relatório \""_s % FLayout.Nome %
                                            u"\"."_s));
                c.Tokens.append(t);
            }
            if (pos < e.Texto.size())
                c.Tokens.append({TToken::Literal, e.Texto.mid(pos)});
        }
        compilados.append(c);
    }
    // Stored even when the band has no elements, because Colocar dereferences the entry without
    // checking that it exists.
    D->Compilados.insert(&banda, compilados);
}

void TConstrutorRelatorio::MontarGrupos()
{
    // Group printings are numbered in report order, whatever the drill-down state: the
    // numbers, sums and values hooks store stay the same when groups open or close.
    const TFonteDados& m = *D->Mestre;
    const int niveis = int(FLayout.Grupos.size());
    if (niveis == 0)
        return;
    QList<int> campos;
    for (const TGrupo& g : FLayout.Grupos)
        campos << m.IndiceDoCampo(g.Campo);
    // The index of the open printing at each level. For rows (A,1), (A,2), (B,2) the printings are
    // 0 = A, 1 = A/1, 2 = A/2, 3 = B and 4 = B/2. Only neighbouring rows are compared, so a value
    // that returns later starts a new printing.
    QList<int> abertas(niveis, -1);
    const int linhas = m.Linhas();
    for (int r = 0; r < linhas; ++r) {
        // The outermost level whose value changed; niveis means no break. The inner levels restart
        // with it even when their own value is the same, as the 2 does under B in the example.
        int quebra = niveis;
        for (int g = 0; g < niveis; ++g)
            if (r == 0 || m.Valor(r, campos[g]) != m.Valor(r - 1, campos[g])) {
                quebra = g;
                break;
            }
        for (int g = quebra; g < niveis; ++g) {
            if (abertas[g] >= 0)
                D->Instancias[abertas[g]].Ultima = r - 1;
            TInstancia inst;
            inst.Grupo = g;
            // The outer level was handled earlier in this loop, so a parent opened on this same
            // row is already in place.
            inst.Pai = g > 0 ? abertas[g - 1] : -1;
            inst.Primeira = r;
            abertas[g] = int(D->Instancias.size());
            D->Instancias.append(inst);
        }
    }
    // No later break closes the last printings, so they end at the last row.
    for (int g = 0; g < niveis; ++g)
        if (abertas[g] >= 0)
            D->Instancias[abertas[g]].Ultima = linhas - 1;
}

bool TConstrutorRelatorio::ProximosPassos()
{
    D->Passos.clear();
    D->Indice = 0;
    const int linhas = D->Mestre->Linhas();
    const int niveis = int(FLayout.Grupos.size());
    auto oculto = [&](int ateNivel) { // a collapsed level at or above ateNivel
        for (int g = 0; g <= ateNivel && g < niveis; ++g)
            if (D->Abertas[g] >= 0 && D->Recolhida[g])
                return true;
        return false;
    };
    auto fechar = [&](int desde, int ultima) {
        // Closed from the innermost level outwards, so inner footers print before outer ones. The
        // footer takes the group's last row, and oculto is asked before the level is cleared,
        // because it reads that same state.
        for (int g = niveis - 1; g >= desde; --g) {
            if (D->Abertas[g] < 0)
                continue;
            const TBanda& rodape = FLayout.Grupos.at(g).Rodape;
            if (rodape.Usada() && !oculto(g))
                D->Passos.append(TPasso{&rodape, ultima, -1, -1, D->Abertas[g], 0, g});
            D->Abertas[g] = -1;
            D->Recolhida[g] = false;
        }
    };

    // Rows of collapsed groups give no printing: go on to the next row that does.
    while (D->Passos.isEmpty() && D->Linha < linhas) {
        const int r = D->Linha++;
        // Printings are numbered in report order, so comparing with the next one is enough to tell
        // whether a group starts on this row. Its level is the outermost one that breaks.
        if (D->ProximaInstancia < D->Instancias.size() &&
            D->Instancias.at(D->ProximaInstancia).Primeira == r) {
            const int quebra = D->Instancias.at(D->ProximaInstancia).Grupo;
            fechar(quebra, r - 1);
            for (int g = quebra; g < niveis; ++g) {
                const TGrupo& grupo = FLayout.Grupos.at(g);
                const int id = D->ProximaInstancia++;
                // Looks only at the levels above: a collapsed group still prints its own header,
                // which is what the user clicks to open it.
                const bool visivel = !oculto(g - 1);
                D->Abertas[g] = id;
                D->Recolhida[g] = grupo.DrillDown && !D->EstadoPassos.Expandido(id);
                if (grupo.Cabecalho.Usada() && visivel)
                    D->Passos.append(TPasso{&grupo.Cabecalho, r, -1, -1, id, 0, g});
            }
            D->Numero = 0;
        }
        // The group bookkeeping above has already been done, so skipping the row keeps the
        // printing numbers in step with the collapsed groups.
        if (oculto(niveis - 1))
            continue;
        const int inst = niveis > 0 ? D->Abertas[niveis - 1] : -1;
        ++D->Numero;
        if (FLayout.Dados.Usada())
            D->Passos.append(TPasso{&FLayout.Dados, r, -1, -1, inst, D->Numero});
        for (int d = 0; d < FLayout.Detalhes.size(); ++d) {
            const TDetalhe& det = FLayout.Detalhes.at(d);
            // A master row without children prints nothing of this detail, not even its header and
            // footer.
            const QList<int>& filhas = LinhasDoDetalhe(d, r);
            if (filhas.isEmpty())
                continue;
            if (det.Cabecalho.Usada())
                D->Passos.append(TPasso{&det.Cabecalho, r, d, -1, inst, 0});
            if (det.Dados.Usada())
                for (int i = 0; i < filhas.size(); ++i)
                    D->Passos.append(TPasso{&det.Dados, r, d, filhas.at(i), inst, i + 1});
            if (det.Rodape.Usada())
                D->Passos.append(TPasso{&det.Rodape, r, d, -1, inst, 0});
        }
    }
    // The rows are used up: close the groups still open and add the summary, once. With an empty
    // source the summary gets row -1 and its master fields come out blank.
    if (D->Passos.isEmpty() && !D->Resumido) {
        D->Resumido = true;
        fechar(0, linhas - 1);
        if (FLayout.Resumo.Usada())
            D->Passos.append(TPasso{&FLayout.Resumo, linhas - 1, -1, -1, -1, 0});
    }
    return !D->Passos.isEmpty();
}

const QList<int>& TConstrutorRelatorio::LinhasDoDetalhe(int detalhe, int mestre) const
{
    static const QList<int> nenhuma;
    const int campo = D->CampoMestreDetalhe.at(detalhe);
    // An unlinked detail repeats all its rows under every master row. The result is a reference,
    // hence the static empty list for a key with no match.
    if (campo < 0)
        return D->TodasDoDetalhe.at(detalhe);
    const auto& indice = D->IndiceDetalhe.at(detalhe);
    auto it = indice.constFind(D->Mestre->Valor(mestre, campo).toString());
    return it == indice.constEnd() ? nenhuma : it.value();
}

QVariant TConstrutorRelatorio::Agregar(const TElementoCompilado& e, const TFonteDados& fonte,
                                       const QList<int>* linhas, int de, int ate) const
{
    const TAgregado tipo = e.Elemento->Agregado;
    // Rows come from the list when there is one, otherwise from de to ate inclusive; 0 to -1 is
    // the empty range of a source without rows.
    const qsizetype total = linhas ? linhas->size() : std::max(0, ate - de + 1);
    if (e.CampoAgregado < 0)
        return tipo == TAgregado::Contagem ? QVariant(qlonglong(total)) : QVariant();
    double soma = 0;
    qlonglong n = 0;
    QVariant minimo, maximo;
    bool inteiros = true;
    for (qsizetype i = 0; i < total; ++i) {
        const QVariant v = fonte.Valor(linhas ? linhas->at(i) : de + int(i), e.CampoAgregado);
        // Nulls do not take part: 10, null and 20 give a count of 2 and an average of 15. Counting
        // without a field, above, takes every row.
        if (v.isNull() || !v.isValid())
            continue;
        ++n;
        if (tipo == TAgregado::Minimo && (!minimo.isValid() || QVariant::compare(v, minimo) < 0))
            minimo = v;
        if (tipo == TAgregado::Maximo && (!maximo.isValid() || QVariant::compare(v, maximo) > 0))
            maximo = v;
        // One fractional or text value is enough to make the sum a double; otherwise it is
        // returned as an integer, and an empty sum is the integer 0.
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float ||
            v.typeId() == QMetaType::QString)
            inteiros = false;
        soma += v.toDouble();
    }
    switch (tipo) {
    case TAgregado::Soma:
        return inteiros ? QVariant(qlonglong(soma)) : QVariant(soma);
    case TAgregado::Contagem:
        return n;
    case TAgregado::Media:
        return n ? QVariant(soma / double(n)) : QVariant();
    case TAgregado::Minimo:
        return minimo;
    case TAgregado::Maximo:
        return maximo;
    case TAgregado::Nenhum:
        break;
    }
    return {};
}

void TConstrutorRelatorio::CalcularAgregados()
{
    const int linhas = D->Mestre->Linhas();
    // These bands aggregate over the whole master source, so even a page header can print the
    // final total. Named results are also published for markers in other bands. Detail footers are
    // not computed here, because their rows depend on the master row being printed.
    for (const TBanda* b : {&FLayout.CabecalhoPagina, &FLayout.CabecalhoColunas, &FLayout.Resumo,
                            &FLayout.RodapePagina, &FLayout.Dados})
        for (const TElementoCompilado& c : D->Compilados.value(b))
            if (c.Elemento->Agregado != TAgregado::Nenhum) {
                const QVariant v = Agregar(c, *D->Mestre, nullptr, 0, linhas - 1);
                D->AgregadosGlobais.insert(c.Elemento, v);
                if (!c.Elemento->Nome.isEmpty())
                    D->ValoresGlobais.insert(c.Elemento->Nome.toLower(), v);
            }
    for (TInstancia& inst : D->Instancias) {
        const TGrupo& g = FLayout.Grupos.at(inst.Grupo);
        for (const TBanda* b : {&g.Cabecalho, &g.Rodape})
            for (const TElementoCompilado& c : D->Compilados.value(b))
                if (c.Elemento->Agregado != TAgregado::Nenhum) {
                    const QVariant v = Agregar(c, *D->Mestre, nullptr, inst.Primeira, inst.Ultima);
                    inst.Agregados.insert(c.Elemento, v);
                    if (!c.Elemento->Nome.isEmpty())
                        inst.Valores.insert(c.Elemento->Nome.toLower(), v);
                }
    }
}

void TConstrutorRelatorio::Reiniciar(const TEstadoDrillDown& estado)
{
    // Starts a new document and rewinds the walk. Y and Limite are left out because AbrirPagina
    // sets them for each page.
    FDocumento = std::make_unique<TDocumentoRelatorio>(FLayout.Titulo, FLayout.TamanhoPagina());
    const int niveis = int(FLayout.Grupos.size());
    D->EstadoPassos = estado;
    D->Passos.clear();
    D->Indice = 0;
    D->Linha = 0;
    D->Resumido = false;
    D->ProximaInstancia = 0;
    D->Abertas = QList<int>(niveis, -1);
    D->Recolhida = QList<bool>(niveis, false);
    D->Numero = 0;
    D->PaginaAberta = false;
    D->CorpoVazio = true;
    D->UltimoMestre = -1;
    D->PaginasFechadas = 0;
    FConcluido = false;
}

QVariant TConstrutorRelatorio::ValorNomeado(const QString& nome, int instancia) const
{
    // Searches from the innermost printing outwards and then the report-wide values, so an inner
    // value hides an outer one of the same name. The name must already be in lower case; an
    // unknown one gives an invalid value.
    for (int i = instancia; i >= 0; i = D->Instancias.at(i).Pai) {
        auto it = D->Instancias.at(i).Valores.constFind(nome);
        if (it != D->Instancias.at(i).Valores.constEnd())
            return it.value();
    }
    return D->ValoresGlobais.value(nome);
}

QVariant TConstrutorRelatorio::CampoDoPasso(const QString& nome, const TPasso& p) const
{
    // On a detail row the detail's field wins over a master field of the same name. Detail headers
    // and footers have no row of their own and read the master. A name found in neither raises.
    if (p.Detalhe >= 0 && p.LinhaDetalhe >= 0) {
        const TFonteDados* f = D->FontesDetalhe.at(p.Detalhe);
        const int i = f->IndiceDoCampo(nome);
        if (i >= 0)
            return f->Valor(p.LinhaDetalhe, i);
    }
    const int i = D->Mestre->CampoObrigatorio(nome, FLayout.Nome);
    return p.Mestre >= 0 ? D->Mestre->Valor(p.Mestre, i) : QVariant();
}

QVariant TConstrutorRelatorio::Resolver(const TToken& t, const TPasso& p) const
{
    switch (t.Tipo) {
    case TToken::Literal:
        return t.Texto;
    case TToken::Variavel:
        return t.Constante;
    case TToken::CampoMestre:
        return p.Mestre >= 0 ? D->Mestre->Valor(p.Mestre, t.Indice) : QVariant();
    case TToken::CampoDetalhe:
        return p.LinhaDetalhe >= 0 ? D->FontesDetalhe.at(p.Detalhe)->Valor(p.LinhaDetalhe, t.Indice)
                                   : QVariant();
    case TToken::Valor:
        return ValorNomeado(t.Texto, p.Instancia);
    case TToken::Sistema:
        switch (t.Qual) {
        case TSistema::Pagina:
            // Bands are placed on the last page, so the page count so far is the number of the
            // page being filled.
            return FDocumento->Paginas();
        case TSistema::Data:
            return D->Agora.date();
        case TSistema::Hora:
            return D->Agora.time();
        case TSistema::Linha:
            return p.Numero;
        }
    }
    return {};
}

void TConstrutorRelatorio::AbrirPagina()
{
    FDocumento->NovaPagina();
    D->PaginaAberta = true;
    D->CorpoVazio = true;
    const QSizeF tam = FLayout.TamanhoPagina();
    D->Y = FLayout.Margens.top();
    // The lowest point the body may reach, with the footer's height set aside: a height of 297
    // with a bottom margin of 10 and a footer of 8 gives 279.
    D->Limite = tam.height() - FLayout.Margens.bottom() -
                (FLayout.RodapePagina.Usada() ? FLayout.RodapePagina.Altura : 0);
    for (const TBanda* b : {&FLayout.CabecalhoPagina, &FLayout.CabecalhoColunas})
        if (b->Usada()) {
            // The first page has no printed row yet and borrows row 0, if there is one. Later
            // pages use the last row printed before the break, not the one about to follow.
            const TPasso p{b, D->UltimoMestre < 0 && D->Mestre->Linhas() > 0 ? 0 : D->UltimoMestre};
            std::optional<TContextoLinha> ctx;
            if (Preparar(p, ctx))
                D->Y += b->Altura;
        }
}

void TConstrutorRelatorio::FecharPagina()
{
    const TBanda& rodape = FLayout.RodapePagina;
    if (rodape.Usada()) {
        const TPasso p{&rodape, D->UltimoMestre};
        // Puts the footer at the same height on every page, however little the body filled.
        D->Y = D->Limite;
        std::optional<TContextoLinha> ctx;
        Preparar(p, ctx);
    }
    D->PaginaAberta = false;
    ++D->PaginasFechadas;
    // The first pass needs only the effects of the hooks, so its pages are dropped as soon as they
    // close.
    if (D->PrimeiraPassagem)
        FDocumento->Liberar(FDocumento->Paginas());
}

bool TConstrutorRelatorio::Continuar(int paginas, int milissegundos)
{
    if (FConcluido)
        return true;
    QElapsedTimer relogio;
    relogio.start();
    // "Every page" is asked for as the largest int: keep the goal from overflowing.
    const qint64 meta = qint64(D->PaginasFechadas) + std::max(1, paginas);
    // True only on the first call after Reiniciar: a pause happens just after the next page has
    // been opened.
    if (!D->PaginaAberta)
        AbrirPagina();
    while (D->Indice < D->Passos.size() || ProximosPassos()) {
        const TPasso& p = D->Passos.at(D->Indice);
        const double altura = p.Banda->Altura;
        // With Y at 275, a band of 6 and a limit of 279, the band would end at 281 and moves to a
        // new page.
        if (!D->CorpoVazio && D->Y + altura > D->Limite) {
            FecharPagina();
            AbrirPagina();
            // Time and page goals are checked only at a break, and a negative time means no limit.
            // The current step has not been consumed, so the next call prints it first on the page
            // just opened.
            if (D->PaginasFechadas >= meta || (milissegundos >= 0 && relogio.elapsed() >= milissegundos))
                return false;
        }
        // Updated after the page break, so the footer of the closed page still shows the last row
        // printed on it.
        if (p.Mestre >= 0)
            D->UltimoMestre = p.Mestre;
        std::optional<TContextoLinha> ctx;
        if (Preparar(p, ctx)) {
            D->Y += altura;
            D->CorpoVazio = false;
        }
        ++D->Indice;
    }
    // Closes the last page as well; a source without rows therefore still gives one page with its
    // headers and footer.
    FecharPagina();
    FConcluido = true;
    return true;
}

bool TConstrutorRelatorio::Preparar(const TPasso& p, std::optional<TContextoLinha>& ctx)
{
    // Returns false when the band's hook hides it, and the caller then leaves Y where it is. A
    // context is built only for bands with hooks, so the others skip that cost.
    const TBanda& banda = *p.Banda;
    if (banda.AntesDeImprimir || banda.AoImprimirCelula) {
        // The step outlives the context (both end with this band printing); captured by
        // reference, each reader fits in the function object without allocating.
        ctx.emplace([this, &p](const QString& nome) { return CampoDoPasso(nome, p); },
                    [this](const QString& nome) { return D->Variaveis.value(nome.toLower()); },
                    [this, &p](const QString& nome, const QVariant& v) {
                        // Stored in the printing the step belongs to, so each group keeps its own
                        // value; a step outside any group writes to the report-wide values.
                        // ValorNomeado reads them back in the same order of scope.
                        if (p.Instancia >= 0)
                            D->Instancias[p.Instancia].Valores.insert(nome.toLower(), v);
                        else
                            D->ValoresGlobais.insert(nome.toLower(), v);
                    },
                    [&banda](const QString& nome) {
                        for (const TElemento& e : banda.Elementos)
                            if (e.Nome.compare(nome, Qt::CaseInsensitive) == 0)
                                return e.Estilo;
                        return TEstilo();
                    },
                    p.Numero);
        ctx->CorFundo = banda.CorFundo;
        if (banda.AntesDeImprimir)
            banda.AntesDeImprimir(*ctx);
        if (!ctx->Visivel)
            return false;
    }
    // The first pass places only what a cell hook is to see.
    if (!D->PrimeiraPassagem || banda.AoImprimirCelula)
        Colocar(p, ctx ? &*ctx : nullptr);
    return true;
}

void TConstrutorRelatorio::Colocar(const TPasso& p, const TContextoLinha* ctx)
{
    const TBanda& banda = *p.Banda;
    TPaginaDocumento& pagina = FDocumento->UltimaPagina();
    const double x0 = FLayout.Margens.left();
    const double y0 = D->Y;
    TLinhaDocumento linha;
    linha.Tipo = banda.Tipo;
    linha.Area = QRectF(x0, y0, FLayout.LarguraUtil(), banda.Altura);
    // Noted before the background is added, so that the item count taken at the end includes it.
    linha.PrimeiroItem = int(pagina.Itens.size());
    // Only headers of drill-down groups carry a printing number, which the preview uses to draw
    // the box and find the group under a click. It is the same number the drill-down state is kept
    // by.
    if (p.Grupo >= 0 && banda.Tipo == TTipoBanda::CabecalhoGrupo && FLayout.Grupos.at(p.Grupo).DrillDown) {
        linha.GrupoDrillDown = p.Instancia;
        linha.Expandido = FEstado.Expandido(p.Instancia);
    }
    // A hook may have changed the colour for this printing alone; the band's own colour stays as
    // it is. The rectangle is added before the elements.
    const QColor fundo = ctx ? ctx->CorFundo : banda.CorFundo;
    if (fundo.isValid()) {
        TItemDocumento f;
        f.Tipo = TTipoElemento::Retangulo;
        f.Area = linha.Area;
        f.Estilo.CorFundo = fundo;
        f.Estilo.CorTexto = fundo;
        pagina.Itens.append(f);
    }
    for (const TElementoCompilado& c : *D->Compilados.constFind(&banda)) {
        const TElemento& e = *c.Elemento;
        if (!e.Visivel || (e.Condicao && !e.Condicao(p.Numero)))
            continue;
        // The reference holds only until the next item is appended, so nothing may be added to the
        // page while this element is being filled.
        TItemDocumento& item = pagina.Itens.emplace_back();
        item.Tipo = e.Tipo;
        // Element areas are relative to the band: with a left margin of 10 and the band at 50, an
        // element at (5, 1) lands at (15, 51).
        item.Area = e.Area.translated(x0, y0);
        item.Estilo = e.Estilo;
        if (ctx && !e.Nome.isEmpty() && ctx->Estilos().contains(e.Nome))
            item.Estilo = ctx->Estilos().value(e.Nome);
        if (e.Tipo == TTipoElemento::Imagem) {
            // Each image is looked up under its name, first among the layout's own images and then
            // as a file. When neither has it, a warning is logged and the null image is stored
            // under that name.
            if (!FDocumento->TemImagem(e.Imagem)) {
                auto propria = FLayout.Imagens.constFind(e.Imagem);
                QImage img = propria != FLayout.Imagens.constEnd() ? propria.value() : QImage(e.Imagem);
                if (img.isNull())
                    LogWarn(
                        QString(u"Relatório "_s % FLayout.Nome % u": imagem não encontrada: "_s % e.Imagem));
                FDocumento->GuardarImagem(e.Imagem, img);
            }
            item.Imagem = e.Imagem;
        } else if (e.Tipo == TTipoElemento::Texto) {
            if (e.Agregado != TAgregado::Nenhum) {
                // A detail footer is computed now, over the children of this master row. Otherwise
                // the result is looked up for the group printing first and then for the whole
                // report.
                if (c.AgregadoNoDetalhe)
                    item.Valor = Agregar(c, *D->FontesDetalhe.at(p.Detalhe),
                                         &LinhasDoDetalhe(p.Detalhe, p.Mestre), 0, -1);
                else if (p.Instancia >= 0 && D->Instancias.at(p.Instancia).Agregados.contains(&e))
                    item.Valor = D->Instancias.at(p.Instancia).Agregados.value(&e);
                else
                    item.Valor = D->AgregadosGlobais.value(&e);
                item.Texto = TFormatoRelatorio::Formatar(item.Valor, e.Formato);
            } else if (c.Tokens.size() == 1 && c.Tokens.first().Tipo != TToken::Literal) {
                // A text made of a single marker keeps the typed value beside the formatted text.
                item.Valor = Resolver(c.Tokens.first(), p);
                item.Texto = TFormatoRelatorio::Formatar(item.Valor, e.Formato);
            } else {
                // Mixed text is joined piece by piece, with the element's format applied to the
                // markers but not to the literals, and the value is then just that text.
                for (const TToken& t : c.Tokens)
                    item.Texto += t.Tipo == TToken::Literal
                                      ? t.Texto
                                      : TFormatoRelatorio::Formatar(Resolver(t, p), e.Formato);
                item.Valor = item.Texto;
            }
            // The hook works on a copy and only its text and style are taken back; the item's
            // value stays as computed. The context is present here, because Preparar builds one
            // for any band with this hook.
            if (banda.AoImprimirCelula) {
                TCelula celula{e.Nome, item.Valor, item.Texto, item.Estilo, ctx};
                banda.AoImprimirCelula(celula);
                item.Texto = celula.Texto;
                item.Estilo = celula.Estilo;
            }
        }
    }
    linha.Itens = int(pagina.Itens.size()) - linha.PrimeiroItem;
    pagina.Linhas.append(linha);
}
