// TEndereco: the address window's range save and the creation of a structure of addresses
// (generated codes, their existence read in one query, created in one transaction).
#include "frame/core/uException.h"
#include "frame/data/uChave.h"
#include "frame/data/uTransacao.h"
#include "frame/uTHistorico.h"
#include "masterdata/uDmEndereco.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTEnderecoTipo.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
// The number written with at least that many digits, zeros in front.
QString comZeros(qint64 pNumero, int pDigitos)
{
    // The width is a minimum, so a longer number is never cut: 7 with 3 digits gives "007", while
    // 1234 with 3 digits stays "1234".
    return u"%1"_s.arg(pNumero, pDigitos, 10, QChar(u'0'));
}

// How many values an inclusive range holds (none when the final is below the initial);
// false when the count does not fit in 64 bits.
bool tamanho(qint64 pInicial, qint64 pFinal, qint64& pTamanho)
{
    // Testing this first means the subtraction below can't give a negative difference, and an
    // empty range counts as a valid size of 0.
    if (pFinal < pInicial) {
        pTamanho = 0;
        return true;
    }
    qint64 diferenca = 0;
    // Both steps can overflow: from 0 to the largest qint64 the difference still fits, but adding
    // one does not. After a false result pTamanho holds no usable size.
    return !__builtin_sub_overflow(pFinal, pInicial, &diferenca) &&
           !__builtin_add_overflow(diferenca, qint64{1}, &pTamanho);
}

// One range of a structure with the messages that refuse its numbers.
struct TParte
{
    qint64 Inicial;
    qint64 Final;
    int Digitos;
    const char16_t* InicialInvalida;
    const char16_t* FinalInvalida;
};

// The order of the four entries is the order of the parts in a code, since CodigosDaEstrutura
// joins them by index. With the widths 2, 2, 2 and 3, numbers that fit them give codes of nine
// digits.
std::array<TParte, 4> partes(const TEndereco::TEstrutura& e)
{
    return {{{e.RuaInicial, e.RuaFinal, 2, u"Rua inicial inválida!!!", u"Rua final inválida"},
             {e.PredioInicial, e.PredioFinal, 2, u"Prédio inicial inválida!!!", u"Prédio final inválida"},
             {e.NivelInicial, e.NivelFinal, 2, u"Nível inicial inválida!!!", u"Nível final inválida"},
             {e.PosicaoInicial, e.PosicaoFinal, 3, u"Gaveta/Apto inicial inválida!!!",
              u"Gaveta final inválida"}}};
}

// Raises, naming the first, when one of the codes is an address already.
void recusarExistentes(const QStringList& pCodigos)
{
    const QHash<QString, int> existentes = TEndereco::Existentes(pCodigos);
    // Walking the list instead of the hash, which has no fixed order, makes the code named in the
    // message the first one in the order asked for.
    for (const QString& codigo : pCodigos)
        if (existentes.contains(codigo))
            throw Exception(u"O Endereço("_s + codigo + u") já está cadastrado."_s);
}
} // namespace

QStringList TEndereco::CodigosDaFaixa(const QString& pInicial, const QString& pFinal)
{
    // Eighteen digits at most keep both numbers below the limit of qint64, so neither toLongLong
    // nor the size computed further down can overflow.
    static const QRegularExpression digitos(u"^[0-9]{1,18}$"_s);
    const QString inicial = pInicial.trimmed();
    // A blank final address means a range of one, the initial address itself.
    const QString final = pFinal.trimmed().isEmpty() ? inicial : pFinal.trimmed();
    if (!digitos.match(inicial).hasMatch() || !digitos.match(final).hasMatch())
        throw Exception(u"O Endereço deve conter somente números."_s);
    const qint64 de = inicial.toLongLong();
    const qint64 ate = final.toLongLong();
    if (ate < de)
        throw Exception(u"O Endereço Final é menor que o Endereço Inicial."_s);
    // The size is checked before the list is reserved, so a mistyped final address raises a
    // message instead of filling memory.
    if (ate - de + 1 > MaiorFaixa)
        throw Exception(u"Faixa de Endereço muito grande: no máximo "_s + QLocale().toString(MaiorFaixa) +
                        u" endereços por vez."_s);
    QStringList codigos;
    codigos.reserve(static_cast<qsizetype>(ate - de + 1));
    // The width of the initial text, zeros included, sets the width of every code: "0098" to
    // "0101" gives 0098, 0099, 0100 and 0101, while "98" to "101" goes from two digits to three.
    for (qint64 n = de; n <= ate; ++n)
        codigos << comZeros(n, static_cast<int>(inicial.size()));
    return codigos;
}

// Maps each requested code that is already stored to its CdEndereco; codes without an address are
// simply absent. An empty list returns before the query, because there would be no smallest or
// largest code to dereference.
QHash<QString, int> TEndereco::Existentes(const QStringList& pCodigos)
{
    QHash<QString, int> existentes;
    if (pCodigos.isEmpty())
        return existentes;
    // One query over the smallest and the largest code (as text); the codes asked for are
    // picked from it.
    const auto [menor, maior] = std::minmax_element(pCodigos.cbegin(), pCodigos.cend());
    const TDataPacket linhas = TdmEndereco::Modulo().EnderecosEntre(*menor, *maior);
    if (linhas.IsEmpty())
        return existentes;
    // The query may also return addresses that lie between the two limits but were not asked for;
    // this set filters them out with a fast lookup per row.
    QSet<QString> pedidos(pCodigos.cbegin(), pCodigos.cend());
    const int nome = linhas.IndiceDoCampo(u"NmEndereco"_s);
    const int chave = linhas.IndiceDoCampo(u"CdEndereco"_s);
    for (int i = 0; i < linhas.RecordCount(); ++i) {
        const QString codigo = linhas.Value(i, nome).toString();
        if (pedidos.contains(codigo))
            existentes.insert(codigo, linhas.Value(i, chave).toInt());
    }
    return existentes;
}

void TEndereco::SalvarFaixa(const QString& pInicial, const QString& pFinal, THistorico& pHistorico)
{
    // Built outside the try, so a refused range reaches the caller with its plain message and
    // before a transaction is opened.
    const QStringList codigos = CodigosDaFaixa(pInicial, pFinal);
    TdmEndereco& dm = TdmEndereco::Modulo();
    try {
        TTransacao transacao(dm.Conexao());
        // Another workstation may have created one of them since the window checked.
        TChave::Travar(dm.Conexao(), u"Endereco"_s);
        // Must come after the lock and inside the transaction; checked earlier, a code could still
        // be taken between the check and the inserts.
        recusarExistentes(codigos);
        for (const QString& codigo : codigos) {
            // Each code gets its own object, created with code 0 and filled from this object's
            // volume, status, street, sector and type. FRua, FSetor and FTipo are dereferenced, so
            // they must be set before the call.
            TEndereco endereco(0, codigo, FVolume, FStatus);
            endereco.setRua(std::make_unique<TEnderecoRua>(FRua->Codigo(), FRua->Nome()));
            endereco.Setor().setCodigo(FSetor->Codigo());
            endereco.Setor().setNome(FSetor->Nome());
            endereco.Tipo().setCodigo(FTipo->Codigo());
            endereco.Salvar(pHistorico);
        }
        // Reached only when every address was saved, so the range is created as a whole or not at
        // all.
        transacao.Commit();
    } catch (const Exception& e) {
        // A message of the single save carries the class name already.
        if (e.Message().startsWith(Prefixo()))
            throw;
        LogException(e.Message());
    }
}

// Inserts the addresses of a creation list under one street and one sector, with the same lock,
// check and single commit as SalvarFaixa. An empty list writes nothing and returns 0.
int TEndereco::SalvarCreateEnd(const QList<TNovoEndereco>& pEnderecos, int pRua, int pSetor)
{
    TdmEndereco& dm = TdmEndereco::Modulo();
    QStringList codigos;
    codigos.reserve(pEnderecos.size());
    for (const TNovoEndereco& e : pEnderecos)
        codigos << e.Localizacao;
    try {
        TTransacao transacao(dm.Conexao());
        TChave::Travar(dm.Conexao(), u"Endereco"_s);
        recusarExistentes(codigos);
        for (const TNovoEndereco& e : pEnderecos) {
            // The insert takes no volume, so a volume above 0 is written by a second statement
            // that finds the new row by its text. The insert therefore has to come first.
            dm.InserirEnderecoAntigo(e.Localizacao, pSetor, pRua);
            if (e.Volume > 0)
                dm.AlterarVolume(e.Localizacao, e.Volume);
        }
        transacao.Commit();
    } catch (const Exception& e) {
        TEndereco().LogExceptionSemPrefixo(e.Message());
    }
    return static_cast<int>(pEnderecos.size());
}

std::optional<qint64> TEndereco::TamanhoDaEstrutura(const TEstrutura& e)
{
    // An empty range empties the structure, however wide the others are.
    std::array<qint64, 4> tamanhos{};
    // An overflow is only remembered here, not returned at once, because a later range may be
    // empty and then the answer is 0.
    bool cabem = true;
    const std::array<TParte, 4> faixas = partes(e);
    for (std::size_t i = 0; i < faixas.size(); ++i) {
        // The call stands on the left of && so that it still runs, and fills its size, after an
        // earlier range did not fit.
        cabem = tamanho(faixas[i].Inicial, faixas[i].Final, tamanhos[i]) && cabem;
        if (faixas[i].Final < faixas[i].Inicial)
            return 0;
    }
    // The product of the four sizes: 2 streets, 10 buildings, 5 levels and 4 positions give 400.
    // Overflow in a size or in the product gives no value.
    qint64 total = 1;
    for (const qint64 n : tamanhos)
        if (!cabem || __builtin_mul_overflow(total, n, &total))
            return std::nullopt;
    return total;
}

QStringList TEndereco::CodigosDaEstrutura(const TEstrutura& e)
{
    const std::array<TParte, 4> faixas = partes(e);
    for (const TParte& p : faixas)
        if (p.Inicial < 0)
            throw Exception(QString::fromUtf16(p.InicialInvalida));
    // The total is known before a single text is built, so an oversized structure is refused
    // without using memory for it.
    const std::optional<qint64> total = TamanhoDaEstrutura(e);
    if (!total || *total > MaiorEstrutura)
        throw Exception(u"A estrutura informada tem "_s +
                        (total ? QLocale().toString(*total)
                               : u"mais de "_s + QLocale().toString(std::numeric_limits<qint64>::max())) +
                        u" endereços: gere no máximo "_s + QLocale().toString(MaiorEstrutura) +
                        u" endereços por vez."_s);
    // An empty structure returns here, before the upper limits are tested, so its numbers are not
    // refused for being too large.
    if (*total == 0)
        return {};
    // The number of every part stays within what a code column holds.
    for (const TParte& p : faixas) {
        if (p.Inicial > MaiorParteDoCodigo)
            throw Exception(QString::fromUtf16(p.InicialInvalida));
        if (p.Final > MaiorParteDoCodigo)
            throw Exception(QString::fromUtf16(p.FinalInvalida));
    }
    // The texts of each part, then every combination of them, street outermost.
    QStringList codigos;
    codigos.reserve(static_cast<qsizetype>(*total));
    std::array<QStringList, 4> textos;
    // Index i matches the order set in partes. Counting from 0 and adding the initial number gives
    // each value, padded to the width of its part.
    for (std::size_t i = 0; i < faixas.size(); ++i)
        for (qint64 n = 0; n <= faixas[i].Final - faixas[i].Inicial; ++n)
            textos[i] << comZeros(faixas[i].Inicial + n, faixas[i].Digitos);
    // The position changes fastest: street 1, buildings 1 to 2, level 0 and positions 1 to 2 give
    // 010100001, 010100002, 010200001 and 010200002.
    for (const QString& rua : textos[0])
        for (const QString& predio : textos[1])
            for (const QString& nivel : textos[2])
                for (const QString& posicao : textos[3])
                    codigos << rua + predio + nivel + posicao;
    return codigos;
}

int TEndereco::CapacidadeValida(qint64 pVolume)
{
    // The parameter is wider than the result so that a value above 2147483647 is refused here
    // rather than wrapped by the cast.
    if (pVolume < 0 || pVolume > std::numeric_limits<int>::max())
        throw Exception(u"Capacidade inválida!\rInforme uma capacidade de 0 a "_s +
                        QLocale().toString(std::numeric_limits<int>::max()) + u" cm3."_s);
    return static_cast<int>(pVolume);
}

TDataPacket TEndereco::ListaDeCriacao()
{
    // AcrescentarEstrutura appends its values by position, so a change in the order of these
    // fields must be made there too. Endereco holds the masked text and NmEndereco the plain code.
    return TDataPacket({TFieldDef(u"Endereco"_s, ftString, 12, u"Endereço"_s),
                        TFieldDef(u"Status"_s, ftInteger), TFieldDef(u"VolumePadrao"_s, ftInteger),
                        TFieldDef(u"NmEndereco"_s, ftString, 20)});
}

int TEndereco::AcrescentarEstrutura(TDataPacket& pLista, const TEstrutura& pEstrutura,
                                    const QString& pMascara, qint64 pVolume)
{
    // Volume and structure are checked before pLista is touched, so a refusal leaves the list as
    // it was.
    const int volume = CapacidadeValida(pVolume);
    const QStringList codigos = CodigosDaEstrutura(pEstrutura);
    const QHash<QString, int> existentes = Existentes(codigos);
    const int campo = pLista.IndiceDoCampo(u"Endereco"_s);
    // Holds the masked texts already in the list, which lets structures be added one after another
    // without repeating a row.
    QSet<QString> listados;
    listados.reserve(pLista.RecordCount() + codigos.size());
    for (int i = 0; i < pLista.RecordCount(); ++i)
        listados.insert(pLista.Value(i, campo).toString());
    pLista.Reserve(pLista.RecordCount() + static_cast<int>(codigos.size()));
    int acrescentados = 0;
    for (const QString& codigo : codigos) {
        const QString texto = AplicarMascara(codigo, pMascara);
        if (listados.contains(texto))
            continue;
        // Recording the text at once also drops a later code of this same structure that the mask
        // turns into the same text.
        listados.insert(texto);
        // Status is 1 when the plain code is already an address and 0 when it is free; the lookup
        // uses codigo because Existentes knows nothing of the mask.
        pLista.AppendRow({texto, existentes.contains(codigo) ? 1 : 0, volume, codigo});
        ++acrescentados;
    }
    // Counts the rows added, not the codes generated: 10 codes of which 4 were listed give 6.
    return acrescentados;
}
