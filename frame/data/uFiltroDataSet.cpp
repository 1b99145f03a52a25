#include "frame/data/uFiltroDataSet.h"

#include "frame/core/uException.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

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
    int Campo = -1;
    QVariant Valor;
    QVariant De(const TDataPacket& p, int linha) const { return Campo >= 0 ? p.Value(linha, Campo) : Valor; }
};

// SQL LIKE: % any run of characters, _ one character.
bool casa(QStringView texto, QStringView padrao, Qt::CaseSensitivity caixa)
{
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
    while (p < padrao.size() && padrao[p] == u'%')
        ++p;
    return p == padrao.size();
}
} // namespace

struct TFiltroDataSet::TNo
{
    TOp Op = TOp::Constante;
    std::unique_ptr<TNo> A, B;
    TOperando Esq, Dir;
    QVariantList Lista;
    bool Negado = false;
    Qt::CaseSensitivity Caixa = Qt::CaseSensitive;

    bool Avaliar(const TDataPacket& p, int linha) const
    {
        switch (Op) {
        case TOp::Ou:
            return A->Avaliar(p, linha) || B->Avaliar(p, linha);
        case TOp::E:
            return A->Avaliar(p, linha) && B->Avaliar(p, linha);
        case TOp::Nao:
            return !A->Avaliar(p, linha);
        case TOp::Constante:
            return Esq.Valor.toBool();
        case TOp::EhNulo:
            return Esq.De(p, linha).isNull() != Negado;
        default:
            break;
        }
        const QVariant& a = Esq.De(p, linha);
        if (a.isNull())
            return false;
        if (Op == TOp::Em) {
            for (const QVariant& v : Lista)
                if (TDataPacket::Comparar(a, v, Caixa) == 0)
                    return true;
            return false;
        }
        const QVariant& b = Dir.De(p, linha);
        if (b.isNull())
            return false;
        if (Op == TOp::Like)
            return casa(a.toString(), b.toString(), Caixa) != Negado;
        const int c = TDataPacket::Comparar(a, b, Caixa);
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

class TAnalisador
{
public:
    TAnalisador(const QString& texto, const TDataPacket& campos, Qt::CaseSensitivity caixa,
                QList<int>& usados)
        : FTexto(texto), FCampos(campos), FCaixa(caixa), FUsados(usados)
    {
        Avancar();
    }

    std::unique_ptr<TFiltroDataSet::TNo> Tudo()
    {
        auto no = Ou();
        if (FTipo != TToken::Fim)
            Falhar();
        return no;
    }

private:
    using TNo = TFiltroDataSet::TNo;

    [[noreturn]] void Falhar() const
    {
        throw Exception(u"Expressão de filtro inválida: \""_s + FTexto + u"\" (posição "_s +
                        QString::number(FInicio + 1) + u")."_s);
    }

    bool Palavra(const char16_t* p) const
    {
        return FTipo == TToken::Nome && !FColchete &&
               FValor.compare(QStringView(p), Qt::CaseInsensitive) == 0;
    }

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
            if (FValor == u"!"_s)
                Falhar();
            FPos = j;
            FTipo = TToken::Simbolo;
        } else {
            Falhar();
        }
    }

    std::unique_ptr<TNo> Binario(TOp op, std::unique_ptr<TNo> a, std::unique_ptr<TNo> b)
    {
        auto no = std::make_unique<TNo>();
        no->Op = op;
        no->A = std::move(a);
        no->B = std::move(b);
        return no;
    }

    std::unique_ptr<TNo> Ou()
    {
        auto no = E();
        while (Palavra(u"or")) {
            Avancar();
            no = Binario(TOp::Ou, std::move(no), E());
        }
        return no;
    }

    std::unique_ptr<TNo> E()
    {
        auto no = Nao();
        while (Palavra(u"and")) {
            Avancar();
            no = Binario(TOp::E, std::move(no), Nao());
        }
        return no;
    }

    std::unique_ptr<TNo> Nao()
    {
        if (Palavra(u"not")) {
            Avancar();
            return Binario(TOp::Nao, Nao(), nullptr);
        }
        if (FTipo == TToken::AbreP) {
            Avancar();
            auto no = Ou();
            if (FTipo != TToken::FechaP)
                Falhar();
            Avancar();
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
            do {
                Avancar();
                TOperando item = Operando();
                if (item.Campo >= 0)
                    Falhar();
                Ajustar(no->Esq, item);
                no->Lista.append(item.Valor);
            } while (FTipo == TToken::Virgula);
            if (FTipo != TToken::FechaP)
                Falhar();
            Avancar();
            no->Op = TOp::Em;
            if (negado)
                return Binario(TOp::Nao, std::move(no), nullptr);
            return no;
        }
        if (Palavra(u"like")) {
            Avancar();
            no->Op = TOp::Like;
            no->Negado = negado;
            no->Dir = Operando();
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
        if (!achou)
            Falhar();
        Avancar();
        no->Dir = Operando();
        Ajustar(no->Esq, no->Dir);
        Ajustar(no->Dir, no->Esq);
        const bool nulo =
            (no->Esq.Campo < 0 && no->Esq.Valor.isNull()) || (no->Dir.Campo < 0 && no->Dir.Valor.isNull());
        if (nulo && (no->Op == TOp::Igual || no->Op == TOp::Diferente)) {
            // "campo = null" tests for null.
            no->Negado = no->Op == TOp::Diferente;
            no->Op = TOp::EhNulo;
            if (no->Esq.Campo < 0)
                std::swap(no->Esq, no->Dir);
        }
        return no;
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
};
} // namespace

TFiltroDataSet::TFiltroDataSet(const QString& expressao, const TDataPacket& campos, bool semCaixa)
{
    if (expressao.trimmed().isEmpty()) {
        FRaiz = std::make_unique<TNo>();
        FRaiz->Esq.Valor = true;
        return;
    }
    TAnalisador analisador(expressao, campos, semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive, FCampos);
    FRaiz = analisador.Tudo();
}

TFiltroDataSet::~TFiltroDataSet() = default;

bool TFiltroDataSet::Aceita(const TDataPacket& pacote, int linha) const
{
    return FRaiz->Avaliar(pacote, linha);
}
