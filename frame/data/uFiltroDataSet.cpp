/*
 * Turns filter text into a tree of nodes and runs it over the rows of a packet, one row at a time
 * or as a whole list. TAnalisador reads the text token by token, resolves names to column indexes,
 * converts constants to the field's type and hands comparisons to Compilar, which picks a direct
 * test when the column's storage allows one. Avaliar and Filtrar walk the same tree and must agree
 * on each operator, so a change in one needs its match in the other. Row lists must be ascending,
 * because or and not use sorted-set algorithms.
 */
#include "frame/data/uFiltroDataSet.h"

#include "frame/core/uException.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

using namespace Qt::StringLiterals;

namespace {
enum class TOp
{
    Ou,
    E,
    Nao,
    Igual,
    Diferente,
    Menor,
    Maior,
    MenorIgual,
    MaiorIgual,
    Like,
    EhNulo,
    Em,
    Constante
};

// One operand: a field of the row or a constant.
struct TOperando
{
    // -1 marks a constant held in Valor; from 0 up it is a column index and Valor is not read.
    int Campo = -1;
    QVariant Valor;
    QVariant De(const TDataPacket& p, int linha) const { return Campo >= 0 ? p.Value(linha, Campo) : Valor; }
};

// SQL LIKE: % any run of characters, _ one character.
bool casa(QStringView texto, QStringView padrao, Qt::CaseSensitivity caixa)
{
    // On a mismatch the scan returns to the last %, which then swallows one more character. With
    // text ABCAB and pattern %AB, the first AB uses up the pattern at t = 2, so volta moves
    // through 1, 2 and 3 until the final AB fits. One remembered % is enough, since a later %
    // makes the earlier one's choice final. % is tested before the literal comparison, so a % in
    // the text cannot use it up as an ordinary character.
    qsizetype t = 0, p = 0, estrela = -1, volta = 0;
    while (t < texto.size()) {
        if (p < padrao.size() && padrao[p] == u'%') {
            estrela = p++;
            volta = t;
        } else if (p < padrao.size() && (padrao[p] == u'_' || QStringView(texto).sliced(t, 1).compare(
                                                                  padrao.sliced(p, 1), caixa) == 0)) {
            ++t;
            ++p;
        } else if (estrela >= 0) {
            p = estrela + 1;
            t = ++volta;
        } else {
            return false;
        }
    }
    // The text is used up; what is left of the pattern may match nothing, which holds for % alone.
    while (p < padrao.size() && padrao[p] == u'%')
        ++p;
    return p == padrao.size();
}
} // namespace

// How a comparison is tested: on the typed column when the field's kind allows, else on
// QVariants as the field's values are handed out.
enum class TPlano
{
    // The default: nodes that Compilar leaves alone are tested by Generico on QVariants.
    Generico,
    Inteiro,
    Real,
    TextoIgual,
    TextoContem,
    TextoComeca,
    TextoTermina,
    // An ordering or LIKE against a null constant, as in "campo < null": no row passes.
    Falso
};

namespace {
// Decides whether the byte-wise comparisons below may be used: in UTF-8 a byte from 0x80 up
// belongs to a multi-byte character, whose case they cannot fold.
bool ascii(std::string_view t)
{
    for (char c : t)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Folds A to Z alone and ignores the locale: 'A' (65) becomes 'a' (97), and bytes of multi-byte
// characters pass unchanged.
inline char minuscula(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

// Folds both sides, so neither has to be in lower case beforehand, unlike the pattern of
// acharSemCaixa.
bool igualSemCaixa(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (minuscula(a[i]) != minuscula(b[i]))
            return false;
    return true;
}

// A pattern searched without case: the lower-case ASCII pattern in a text (ASCII texts only).
size_t acharSemCaixa(std::string_view texto, std::string_view padrao)
{
    // An empty pattern is found at 0, as std::string_view::find does, so LIKE '%%' accepts every
    // text that is not null.
    if (padrao.empty())
        return 0;
    if (padrao.size() > texto.size())
        return std::string_view::npos;
    // Folds the text alone: a capital left in the pattern would never match. "xABC" with "abc"
    // fails at i = 0 and returns 1.
    for (size_t i = 0; i + padrao.size() <= texto.size(); ++i) {
        size_t k = 0;
        while (k < padrao.size() && minuscula(texto[i + k]) == padrao[k])
            ++k;
        if (k == padrao.size())
            return i;
    }
    return std::string_view::npos;
}

// Keeps the rows of `linhas` for which f holds.
template <typename F> void manter(std::vector<int>& linhas, F f)
{
    // Compacts in place: n never passes the position being read, so no unread row is overwritten.
    // {2, 5, 7} with 5 refused becomes {2, 7}, and the order of the rows is kept.
    size_t n = 0;
    for (const int r : linhas)
        if (f(r))
            linhas[n++] = r;
    linhas.resize(n);
}
} // namespace

// One node of the tree. Filhos serves and, or and not; Esq, Dir and Lista serve the comparisons.
// The column indexes and converted constants come from the packet given to the parser, so the
// packet tested later must have the same fields in the same order.
struct TFiltroDataSet::TNo
{
    TOp Op = TOp::Constante;
    // The operands of and/or (any number: long chains stay one level deep), of not (one).
    std::vector<std::unique_ptr<TNo>> Filhos;
    TOperando Esq, Dir;
    QVariantList Lista;
    // Read by IS NULL and LIKE. A negated IN gets a Nao node around it instead, so a null row
    // passes NOT IN but fails NOT LIKE.
    bool Negado = false;
    Qt::CaseSensitivity Caixa = Qt::CaseSensitive;

    // The compiled test on the column of Esq.Campo.
    TPlano Plano = TPlano::Generico;
    // One value for a comparison, or the list of an IN, in the form the column stores; Reais works
    // the same way.
    std::vector<qint64> Inteiros;
    std::vector<double> Reais;
    // UTF-8 like the column's texts. For a LIKE without case it is already in lower case; for an
    // equality it keeps the spelling of the expression.
    std::string Texto;
    bool SemCaixa = false;

    bool Avaliar(const TDataPacket& p, int linha) const
    {
        switch (Op) {
        case TOp::Ou:
            for (const auto& f : Filhos)
                if (f->Avaliar(p, linha))
                    return true;
            return false;
        case TOp::E:
            for (const auto& f : Filhos)
                if (!f->Avaliar(p, linha))
                    return false;
            return true;
        case TOp::Nao:
            return !Filhos.front()->Avaliar(p, linha);
        case TOp::Constante:
            return Esq.Valor.toBool();
        case TOp::EhNulo:
            // Asks the column itself, so no QVariant is built just to learn whether the row is
            // null.
            if (Esq.Campo >= 0)
                return p.Coluna(Esq.Campo).Nulo(linha) != Negado;
            return Esq.Valor.isNull() != Negado;
        default:
            break;
        }
        // A null row fails before its operator is looked at, so "cdStatus <> 2" rejects a null
        // cdStatus. Testar relies on this check and does not repeat it.
        if (Plano != TPlano::Generico) {
            const TColunaPacote& c = p.Coluna(Esq.Campo);
            return !c.Nulo(linha) && Testar(c, linha);
        }
        return Generico(p, linha);
    }

    // Keeps the rows (ascending) that pass.
    void Filtrar(const TDataPacket& p, std::vector<int>& linhas) const
    {
        switch (Op) {
        case TOp::E:
            // Each operand sees the rows its predecessors kept, so a selective condition written
            // first saves work for those after it.
            for (const auto& f : Filhos) {
                if (linhas.empty())
                    return;
                f->Filtrar(p, linhas);
            }
            return;
        case TOp::Ou: {
            // Each operand sees only the rows the ones before it left out.
            std::vector<int> resto = std::move(linhas), passam, aindaNao;
            // A moved-from vector has unspecified contents, and the merges below need to start
            // from an empty result.
            linhas.clear();
            for (const auto& f : Filhos) {
                if (resto.empty())
                    break;
                passam = resto;
                f->Filtrar(p, passam);
                // With rows 0 to 4 and a first operand that keeps 1 and 3, resto becomes {0, 2,
                // 4}. If the second keeps 0 and 4, the merge gives {0, 1, 3, 4}.
                aindaNao.clear();
                std::set_difference(resto.begin(), resto.end(), passam.begin(), passam.end(),
                                    std::back_inserter(aindaNao));
                std::vector<int> uniao;
                uniao.reserve(linhas.size() + passam.size());
                // The two lists share no row, because passam came from the leftovers, so the merge
                // stays ascending without duplicates. The next set_difference up the tree depends
                // on that order.
                std::merge(linhas.begin(), linhas.end(), passam.begin(), passam.end(),
                           std::back_inserter(uniao));
                linhas = std::move(uniao);
                resto.swap(aindaNao);
            }
            return;
        }
        case TOp::Nao: {
            // The operand filters a copy, and the answer is what it dropped. Rows it dropped
            // because of a null are therefore kept, just as Avaliar inverts false to true.
            std::vector<int> passam = linhas;
            Filhos.front()->Filtrar(p, passam);
            std::vector<int> saida;
            saida.reserve(linhas.size() - passam.size());
            std::set_difference(linhas.begin(), linhas.end(), passam.begin(), passam.end(),
                                std::back_inserter(saida));
            linhas = std::move(saida);
            return;
        }
        default:
            break;
        }
        if (Op == TOp::EhNulo && Esq.Campo >= 0) {
            const TColunaPacote& c = p.Coluna(Esq.Campo);
            // Without nulls in the column the answer is the same for every row: IS NULL empties
            // the list and IS NOT NULL leaves it as it is.
            if (!c.TemNulos()) {
                if (!Negado)
                    linhas.clear();
                return;
            }
            manter(linhas, [&](int r) { return c.Nulo(r) != Negado; });
            return;
        }
        // Without a typed test, as in "1 = campo" or a comparison of two fields, the rows go one
        // by one through Avaliar.
        if (Plano == TPlano::Generico || Op == TOp::Constante || Op == TOp::EhNulo) {
            manter(linhas, [&](int r) { return Avaliar(p, r); });
            return;
        }
        const TColunaPacote& c = p.Coluna(Esq.Campo);
        if (Plano == TPlano::Falso) {
            linhas.clear();
            return;
        }
        // The usual comparisons in loops of their own, the type known outside the loop.
        if (Plano == TPlano::Inteiro && Inteiros.size() == 1 && Op != TOp::Em) {
            // An IN with a single number also has one entry in Inteiros, hence the test on Op
            // above: a list must reach Testar, which knows membership.
            const qint64 k = Inteiros.front();
            const std::vector<qint64>& v = c.Inteiros();
            // The comparison is a template argument and the null question is settled before the
            // loop, so neither is decided again per row. The row numbers index the column's vector
            // directly and must lie within it.
            auto laco = [&](auto cmp) {
                if (c.TemNulos())
                    manter(linhas, [&](int r) { return !c.Nulo(r) && cmp(v[size_t(r)], k); });
                else
                    manter(linhas, [&](int r) { return cmp(v[size_t(r)], k); });
            };
            switch (Op) {
            case TOp::Igual:
                laco(std::equal_to<qint64>());
                return;
            case TOp::Diferente:
                laco(std::not_equal_to<qint64>());
                return;
            case TOp::Menor:
                laco(std::less<qint64>());
                return;
            case TOp::Maior:
                laco(std::greater<qint64>());
                return;
            case TOp::MenorIgual:
                laco(std::less_equal<qint64>());
                return;
            case TOp::MaiorIgual:
                laco(std::greater_equal<qint64>());
                return;
            default:
                break;
            }
        }
        if (Plano == TPlano::TextoContem && !SemCaixa) {
            const std::string_view padrao = Texto;
            manter(linhas, [&](int r) {
                return !c.Nulo(r) && (c.Texto(r).find(padrao) != std::string_view::npos) != Negado;
            });
            return;
        }
        // The remaining plans (reals, number lists, text equality, prefix, suffix and searches
        // without case) share the per-row test that Avaliar uses.
        manter(linhas, [&](int r) { return !c.Nulo(r) && Testar(c, r); });
    }

private:
    static int comparar(qint64 a, qint64 b) { return a < b ? -1 : b < a ? 1 : 0; }
    static int comparar(double a, double b) { return a < b ? -1 : b < a ? 1 : 0; }

    // Turns a three-way result (below, equal to or above zero) into the operator's answer;
    // operators that are not orderings give false.
    bool Resultado(int c) const
    {
        switch (Op) {
        case TOp::Igual:
            return c == 0;
        case TOp::Diferente:
            return c != 0;
        case TOp::Menor:
            return c < 0;
        case TOp::Maior:
            return c > 0;
        case TOp::MenorIgual:
            return c <= 0;
        case TOp::MaiorIgual:
            return c >= 0;
        default:
            return false;
        }
    }

    // The compiled test on a row that is not null.
    bool Testar(const TColunaPacote& c, int r) const
    {
        switch (Plano) {
        case TPlano::Inteiro: {
            const qint64 v = c.Inteiro(r);
            // A list made up of nulls leaves Inteiros empty, so nothing is found. Membership has
            // to be settled before front(), which needs at least one value.
            if (Op == TOp::Em)
                return std::find(Inteiros.begin(), Inteiros.end(), v) != Inteiros.end();
            return Resultado(comparar(v, Inteiros.front()));
        }
        case TPlano::Real: {
            const double v = c.Real(r);
            if (Op == TOp::Em)
                return std::find(Reais.begin(), Reais.end(), v) != Reais.end();
            return Resultado(comparar(v, Reais.front()));
        }
        case TPlano::TextoIgual: {
            const std::string_view t = c.Texto(r);
            // Texto is ASCII here but the row's text is not, so Qt's Unicode case rules decide, at
            // the price of a conversion for this row.
            if (SemCaixa && !ascii(t))
                return Resultado(QString::fromUtf8(t.data(), qsizetype(t.size()))
                                     .compare(QString::fromStdString(Texto), Qt::CaseInsensitive));
            const bool igual = SemCaixa ? igualSemCaixa(t, Texto) : t == Texto;
            // Compilar gives this plan to = and <> alone. For = the left side is false and igual
            // passes through; for <> it is true and igual is inverted.
            return (Op == TOp::Diferente) != igual;
        }
        case TPlano::TextoContem:
        case TPlano::TextoComeca:
        case TPlano::TextoTermina: {
            const std::string_view t = c.Texto(r);
            bool casou = false;
            if (SemCaixa && !ascii(t)) {
                casou = CasaQString(QString::fromUtf8(t.data(), qsizetype(t.size())));
            } else if (Plano == TPlano::TextoContem) {
                // The length check below must come before the substr calls: on a text shorter than
                // the pattern, t.size() - Texto.size() would wrap around.
                casou = (SemCaixa ? acharSemCaixa(t, Texto) : t.find(Texto)) != std::string_view::npos;
            } else if (t.size() < Texto.size()) {
                casou = false;
            } else {
                // For pattern "abc" and text "xyzabc", the suffix test takes the bytes from 6 - 3
                // = 3 onwards. Comparing bytes is enough, since UTF-8 never places one character's
                // start inside another.
                const std::string_view parte = Plano == TPlano::TextoComeca
                                                   ? t.substr(0, Texto.size())
                                                   : t.substr(t.size() - Texto.size());
                casou = SemCaixa ? igualSemCaixa(parte, Texto) : parte == Texto;
            }
            return casou != Negado;
        }
        default:
            return false;
        }
    }

    // The slow path of the three LIKE plans, reached from Testar for rows with characters outside
    // ASCII when case is ignored; the default branch is the suffix test.
    bool CasaQString(const QString& t) const
    {
        const QString padrao = QString::fromStdString(Texto);
        switch (Plano) {
        case TPlano::TextoContem:
            return t.contains(padrao, Qt::CaseInsensitive);
        case TPlano::TextoComeca:
            return t.startsWith(padrao, Qt::CaseInsensitive);
        default:
            return t.endsWith(padrao, Qt::CaseInsensitive);
        }
    }

    bool Generico(const TDataPacket& p, int linha) const
    {
        // Also covers a null constant on the left: the answer is false whatever the operator, and
        // Negado is not applied.
        const QVariant a = Esq.De(p, linha);
        if (a.isNull())
            return false;
        // Has to come before Dir is read: an IN leaves Dir unset, and its null value would make
        // every row fail.
        if (Op == TOp::Em) {
            for (const QVariant& v : Lista)
                if (TDataPacket::Comparar(a, v, Caixa) == 0)
                    return true;
            return false;
        }
        const QVariant b = Dir.De(p, linha);
        if (b.isNull())
            return false;
        // Both sides are compared as text, so LIKE also works on fields that are not text.
        if (Op == TOp::Like)
            return casa(a.toString(), b.toString(), Caixa) != Negado;
        return Resultado(TDataPacket::Comparar(a, b, Caixa));
    }
};

namespace {
enum class TToken
{
    Fim,
    Nome,
    Numero,
    Texto,
    Simbolo,
    AbreP,
    FechaP,
    Virgula
};

// A recursive-descent parser with one token of look-ahead. On entry to a parsing method the
// current token is the first it may use; on return it is the first one not used. FTexto, FCampos
// and FUsados are references, so their objects must outlive the parser.
class TAnalisador
{
public:
    TAnalisador(const QString& texto, const TDataPacket& campos, Qt::CaseSensitivity caixa,
                QList<int>& usados)
        : FTexto(texto), FCampos(campos), FCaixa(caixa), FUsados(usados)
    {
        Avancar();
    }

    // Anything after a complete expression, such as the second ) in "(a = 1))", is an error
    // instead of being ignored.
    std::unique_ptr<TFiltroDataSet::TNo> Tudo()
    {
        auto no = Ou();
        if (FTipo != TToken::Fim)
            Falhar();
        return no;
    }

private:
    using TNo = TFiltroDataSet::TNo;

    // FInicio is the start of the current token, shown counting from 1: in "Ativo ! 1" the error
    // is at position 7.
    [[noreturn]] void Falhar() const
    {
        throw Exception(u"Expressão de filtro inválida: \""_s + FTexto + u"\" (posição "_s +
                        QString::number(FInicio + 1) + u")."_s);
    }

    // A name in brackets is never a keyword, so [and] or [null] can name a field.
    bool Palavra(const char16_t* p) const
    {
        return FTipo == TToken::Nome && !FColchete &&
               FValor.compare(QStringView(p), Qt::CaseInsensitive) == 0;
    }

    // Moves to the next token, leaving its kind in FTipo and its text in FValor. FValor keeps old
    // text for parentheses, commas and the end, so FTipo must be checked first.
    void Avancar()
    {
        while (FPos < FTexto.size() && FTexto[FPos].isSpace())
            ++FPos;
        FInicio = FPos;
        FColchete = false;
        if (FPos >= FTexto.size()) {
            FTipo = TToken::Fim;
            return;
        }
        const QChar c = FTexto[FPos];
        if (c == u'(' || c == u')' || c == u',') {
            FTipo = c == u'(' ? TToken::AbreP : c == u')' ? TToken::FechaP : TToken::Virgula;
            ++FPos;
        } else if (c == u'\'') {
            FValor.clear();
            ++FPos;
            for (;;) {
                if (FPos >= FTexto.size())
                    Falhar();
                if (FTexto[FPos] == u'\'') {
                    // A doubled quote is one quote inside the text: 'd''agua' gives d'agua. A text
                    // still open at the end of the expression is refused.
                    if (FPos + 1 < FTexto.size() && FTexto[FPos + 1] == u'\'') {
                        FValor += u'\'';
                        FPos += 2;
                        continue;
                    }
                    ++FPos;
                    break;
                }
                FValor += FTexto[FPos++];
            }
            FTipo = TToken::Texto;
        } else if (c == u'[') {
            const qsizetype fim = FTexto.indexOf(u']', FPos);
            if (fim < 0)
                Falhar();
            FValor = FTexto.mid(FPos + 1, fim - FPos - 1);
            FPos = fim + 1;
            FTipo = TToken::Nome;
            FColchete = true;
        } else if (c.isDigit() ||
                   ((c == u'-' || c == u'.') && FPos + 1 < FTexto.size() && FTexto[FPos + 1].isDigit())) {
            // Takes digits and points without judging them: 1.2.3 is a single token here and is
            // refused when Operando converts it.
            qsizetype j = FPos + 1;
            while (j < FTexto.size() && (FTexto[j].isDigit() || FTexto[j] == u'.'))
                ++j;
            FValor = FTexto.mid(FPos, j - FPos);
            FPos = j;
            FTipo = TToken::Numero;
        } else if (c.isLetter() || c == u'_') {
            qsizetype j = FPos + 1;
            while (j < FTexto.size() && (FTexto[j].isLetterOrNumber() || FTexto[j] == u'_'))
                ++j;
            FValor = FTexto.mid(FPos, j - FPos);
            FPos = j;
            FTipo = TToken::Nome;
        } else if (c == u'<' || c == u'>' || c == u'=' || c == u'!') {
            qsizetype j = FPos + 1;
            if (j < FTexto.size() && (FTexto[j] == u'=' || (c == u'<' && FTexto[j] == u'>')))
                ++j;
            FValor = FTexto.mid(FPos, j - FPos);
            // ! has no meaning without = after it; stopping here puts the error position on the !
            // itself.
            if (FValor == u"!"_s)
                Falhar();
            FPos = j;
            FTipo = TToken::Simbolo;
        } else {
            Falhar();
        }
    }

    static std::unique_ptr<TNo> Negacao(std::unique_ptr<TNo> a)
    {
        auto no = std::make_unique<TNo>();
        no->Op = TOp::Nao;
        no->Filhos.push_back(std::move(a));
        return no;
    }

    // A chain of and (or) is one node with all its operands.
    std::unique_ptr<TNo> Cadeia(TOp op, const char16_t* palavra,
                                std::unique_ptr<TNo> (TAnalisador::*operando)())
    {
        // A lone operand is returned as it is, without a node around it. "a = 1 or b = 2 or c = 3"
        // gives one node with three children.
        auto primeiro = (this->*operando)();
        if (!Palavra(palavra))
            return primeiro;
        auto no = std::make_unique<TNo>();
        no->Op = op;
        no->Filhos.push_back(std::move(primeiro));
        while (Palavra(palavra)) {
            Avancar();
            no->Filhos.push_back((this->*operando)());
        }
        return no;
    }

    // Precedence comes from the call order: Ou asks E for its operands, and E asks Nao, so and
    // binds tighter than or.
    std::unique_ptr<TNo> Ou() { return Cadeia(TOp::Ou, u"or", &TAnalisador::E); }
    std::unique_ptr<TNo> E() { return Cadeia(TOp::E, u"and", &TAnalisador::Nao); }

    // Parentheses and not nest by recursion: past a limit the expression is refused
    // instead of running out of stack.
    void Aprofundar()
    {
        if (++FProfundidade > LimiteDeAninhamento)
            throw Exception(u"Expressão de filtro com aninhamento excessivo (mais de %1 níveis de parênteses "
                            u"ou \"not\"): \""_s.arg(LimiteDeAninhamento) +
                            FTexto.left(80) + (FTexto.size() > 80 ? u"..."_s : QString()) + u"\"."_s);
    }

    std::unique_ptr<TNo> Nao()
    {
        // not takes the next single operand: "not a = 1 and b = 2" reads as (not a = 1) and b = 2.
        // The depth is given back after the operand, so it counts levels open at once, not the
        // total number of nots.
        if (Palavra(u"not")) {
            Aprofundar();
            Avancar();
            auto no = Negacao(Nao());
            --FProfundidade;
            return no;
        }
        if (FTipo == TToken::AbreP) {
            Aprofundar();
            Avancar();
            auto no = Ou();
            if (FTipo != TToken::FechaP)
                Falhar();
            Avancar();
            --FProfundidade;
            return no;
        }
        return Comparacao();
    }

    // A constant operand, or a field (unknown names raise naming the field).
    TOperando Operando()
    {
        TOperando o;
        switch (FTipo) {
        case TToken::Numero: {
            bool ok = false;
            // Whole numbers stay 64-bit integers and do not lose digits in a double; one too large
            // for qlonglong fails the conversion and is refused.
            if (FValor.contains(u'.'))
                o.Valor = FValor.toDouble(&ok);
            else
                o.Valor = FValor.toLongLong(&ok);
            if (!ok)
                Falhar();
            break;
        }
        case TToken::Texto:
            o.Valor = FValor;
            break;
        case TToken::Nome:
            if (Palavra(u"null")) {
                o.Valor = QVariant();
            } else if (Palavra(u"true") || Palavra(u"false")) {
                o.Valor = Palavra(u"true");
            } else {
                // The index is stored in the node, so no name is looked up per row. FUsados lists
                // each field once, in order of first appearance.
                o.Campo = FCampos.IndiceDoCampo(FValor);
                if (!FUsados.contains(o.Campo))
                    FUsados.append(o.Campo);
            }
            break;
        default:
            Falhar();
        }
        Avancar();
        return o;
    }

    // A constant meeting a field takes the field's type.
    void Ajustar(const TOperando& campo, TOperando& constante)
    {
        // Two fields, two constants and nulls are left as they are; conversion needs exactly one
        // field and a constant with a value.
        if (campo.Campo < 0 || constante.Campo >= 0 || constante.Valor.isNull())
            return;
        constante.Valor = TDataPacket::Converter(FCampos.Field(campo.Campo), constante.Valor);
    }

    std::unique_ptr<TNo> Comparacao()
    {
        auto no = std::make_unique<TNo>();
        no->Caixa = FCaixa;
        no->Esq = Operando();
        if (Palavra(u"is")) {
            Avancar();
            no->Op = TOp::EhNulo;
            if (Palavra(u"not")) {
                no->Negado = true;
                Avancar();
            }
            if (!Palavra(u"null"))
                Falhar();
            Avancar();
            return no;
        }
        bool negado = false;
        if (Palavra(u"not")) {
            negado = true;
            Avancar();
            if (!Palavra(u"like") && !Palavra(u"in"))
                Falhar();
        }
        if (Palavra(u"in")) {
            Avancar();
            if (FTipo != TToken::AbreP)
                Falhar();
            // Each turn steps over the opening parenthesis or a comma. An empty list fails in
            // Operando, which finds ) where a constant has to be.
            do {
                Avancar();
                TOperando item = Operando();
                if (item.Campo >= 0)
                    Falhar();
                // The item needs the field's type before it enters the list, because Compilar
                // takes the typed values from there.
                Ajustar(no->Esq, item);
                no->Lista.append(item.Valor);
            } while (FTipo == TToken::Virgula);
            if (FTipo != TToken::FechaP)
                Falhar();
            Avancar();
            no->Op = TOp::Em;
            Compilar(*no);
            if (negado)
                return Negacao(std::move(no));
            return no;
        }
        if (Palavra(u"like")) {
            Avancar();
            no->Op = TOp::Like;
            no->Negado = negado;
            // The pattern is not converted to the field's type: '%12%' against a number field has
            // to stay text.
            no->Dir = Operando();
            Compilar(*no);
            return no;
        }
        if (FTipo != TToken::Simbolo)
            Falhar();
        static const struct
        {
            const char16_t* Texto;
            TOp Op;
        } ops[] = {{u"=", TOp::Igual}, {u"<>", TOp::Diferente},  {u"!=", TOp::Diferente}, {u"<", TOp::Menor},
                   {u">", TOp::Maior}, {u"<=", TOp::MenorIgual}, {u">=", TOp::MaiorIgual}};
        bool achou = false;
        for (const auto& o : ops)
            if (FValor == QStringView(o.Texto)) {
                no->Op = o.Op;
                achou = true;
            }
        // Catches a symbol that the tokenizer accepts but the table lacks, such as ==.
        if (!achou)
            Falhar();
        Avancar();
        no->Dir = Operando();
        // Called both ways round, so the constant is converted in "Ativo = 1" and in "1 = Ativo".
        Ajustar(no->Esq, no->Dir);
        Ajustar(no->Dir, no->Esq);
        const bool nulo =
            (no->Esq.Campo < 0 && no->Esq.Valor.isNull()) || (no->Dir.Campo < 0 && no->Dir.Valor.isNull());
        if (nulo && (no->Op == TOp::Igual || no->Op == TOp::Diferente)) {
            // "campo = null" tests for null.
            no->Negado = no->Op == TOp::Diferente;
            no->Op = TOp::EhNulo;
            // IS NULL looks at Esq, so in "null = campo" the field is moved there.
            if (no->Esq.Campo < 0)
                std::swap(no->Esq, no->Dir);
        }
        Compilar(*no);
        return no;
    }

    // The typed test of a comparison of a field with constants.
    void Compilar(TNo& no) const
    {
        // Each early return in this method leaves Plano at Generico, which gives the answer
        // through QVariants. A plan may be set just when its test gives that same answer.
        if (no.Esq.Campo < 0 || no.Op == TOp::EhNulo)
            return;
        const TFieldDef& def = FCampos.Field(no.Esq.Campo);
        const TColunaPacote::TArmazenamento arm = TColunaPacote::ArmazenamentoDe(def.DataType);
        const bool semCaixa = no.Caixa == Qt::CaseInsensitive;
        if (no.Op == TOp::Em) {
            if (arm == TColunaPacote::arTexto)
                return;
            for (const QVariant& v : std::as_const(no.Lista)) {
                // A null item matches no row, so it has no place among the typed values.
                if (v.isNull())
                    continue;
                if (arm == TColunaPacote::arInteiro)
                    no.Inteiros.push_back(TColunaPacote::InteiroDe(def.DataType, v));
                else
                    no.Reais.push_back(v.toDouble());
            }
            no.Plano = arm == TColunaPacote::arInteiro ? TPlano::Inteiro : TPlano::Real;
            return;
        }
        if (no.Dir.Campo >= 0)
            return;
        if (no.Dir.Valor.isNull()) {
            no.Plano = TPlano::Falso;
            return;
        }
        if (no.Op == TOp::Like) {
            if (arm != TColunaPacote::arTexto)
                return;
            QString padrao = no.Dir.Valor.toString();
            // _ stands for one character, which a byte search cannot count in UTF-8, so casa takes
            // these patterns.
            if (padrao.contains(u'_'))
                return;
            // '%ABC%' is a search, '%ABC' a suffix and 'ABC%' a prefix. A lone % counts as a start
            // only and becomes an empty suffix, which every text that is not null has.
            const bool inicio = padrao.startsWith(u'%'), fim = padrao.endsWith(u'%') && padrao.size() > 1;
            while (padrao.startsWith(u'%'))
                padrao.remove(0, 1);
            while (padrao.endsWith(u'%'))
                padrao.chop(1);
            // A % left in the middle, as in 'A%C', or a pattern without any % goes to casa.
            if (padrao.contains(u'%') || (!inicio && !fim))
                return;
            const QByteArray utf8 = (semCaixa ? padrao.toLower() : padrao).toUtf8();
            no.Texto = utf8.toStdString();
            // Folding bytes covers ASCII letters alone, so a pattern such as 'ação%' without case
            // stays with the generic test.
            if (semCaixa && !ascii(no.Texto))
                return;
            no.SemCaixa = semCaixa;
            no.Plano = inicio && fim ? TPlano::TextoContem
                       : inicio      ? TPlano::TextoTermina
                                     : TPlano::TextoComeca;
            return;
        }
        switch (arm) {
        case TColunaPacote::arInteiro:
            no.Inteiros.push_back(TColunaPacote::InteiroDe(def.DataType, no.Dir.Valor));
            no.Plano = TPlano::Inteiro;
            return;
        case TColunaPacote::arReal:
            no.Reais.push_back(no.Dir.Valor.toDouble());
            no.Plano = TPlano::Real;
            return;
        case TColunaPacote::arTexto:
            // Ordering of texts is left to TDataPacket::Comparar; bytes settle equality alone.
            if (no.Op != TOp::Igual && no.Op != TOp::Diferente)
                return;
            no.Texto = no.Dir.Valor.toString().toUtf8().toStdString();
            if (semCaixa && !ascii(no.Texto))
                return;
            no.SemCaixa = semCaixa;
            no.Plano = TPlano::TextoIgual;
            return;
        }
    }

    const QString& FTexto;
    const TDataPacket& FCampos;
    Qt::CaseSensitivity FCaixa;
    QList<int>& FUsados;
    qsizetype FPos = 0;
    qsizetype FInicio = 0;
    TToken FTipo = TToken::Fim;
    QString FValor;
    bool FColchete = false;
    int FProfundidade = 0;
    static constexpr int LimiteDeAninhamento = 200;
};
} // namespace

TFiltroDataSet::TFiltroDataSet(const QString& expressao, const TDataPacket& campos, bool semCaixa)
{
    // A blank expression becomes a constant true, so every row passes and no field is listed as
    // used.
    if (expressao.trimmed().isEmpty()) {
        FRaiz = std::make_unique<TNo>();
        FRaiz->Esq.Valor = true;
        return;
    }
    // The last argument is this filter's own list of fields, which the parser fills; the parser's
    // member of the same name is the packet.
    TAnalisador analisador(expressao, campos, semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive, FCampos);
    FRaiz = analisador.Tudo();
}

// Defined here because unique_ptr needs the complete TNo to delete it, and the header only
// declares that type.
TFiltroDataSet::~TFiltroDataSet() = default;

bool TFiltroDataSet::Aceita(const TDataPacket& pacote, int linha) const
{
    return FRaiz->Avaliar(pacote, linha);
}

// The list must come in ascending, without repeats, and leaves the same way.
void TFiltroDataSet::Filtrar(const TDataPacket& pacote, std::vector<int>& linhas) const
{
    FRaiz->Filtrar(pacote, linhas);
}
