/*
 * Checks the texts typed for picking streets and hands them to the data module TdmRuaPicking,
 * which runs the queries and the writes. Saving and deleting a street go through
 * TGravacaoCadastro, which gets the module's steps as lambdas, while linking addresses and writing
 * the prefix map open their own TTransacao and depend on reaching Commit. Texts are turned into
 * numbers before such a transaction opens, so badly typed input ends in an exception with nothing
 * to undo.
 */
#include "masterdata/uTRuaPicking.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"
#include "frame/uTGravacaoCadastro.h"
#include "frame/uTHistorico.h"
#include "masterdata/uDmRuaPicking.h"
#include "frame/data/uTextoSql.h"

#include <QRegularExpression>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
const QString& codigoInvalido()
{
    static const QString texto = u"Código de Rua Picking inválido!"_s;
    return texto;
}

// The text as a whole number of digits only (no sign, no blanks inside); false otherwise.
bool inteiro(const QString& pTexto, qint64& pValor)
{
    // Eighteen digits are the limit because any such number fits in a qint64, so toLongLong below
    // cannot overflow. Blanks around the text are dropped first: " 12 " gives 12, while "1 2",
    // "-5" and an empty text fail and leave pValor untouched.
    static const QRegularExpression digitos(u"^[0-9]{1,18}$"_s);
    const QString texto = pTexto.trimmed();
    if (!digitos.match(texto).hasMatch())
        return false;
    pValor = texto.toLongLong();
    return true;
}

// A street code typed as text; raises "Código de Rua Picking inválido!" for anything else.
int codigoDaRua(const QString& pCodigo)
{
    qint64 valor = 0;
    // inteiro lets through numbers wider than an int, so the range is tested before the cast:
    // "2147483647" is accepted, "2147483648" raises.
    if (!inteiro(pCodigo, valor) || valor > std::numeric_limits<int>::max())
        throw Exception(codigoInvalido());
    return static_cast<int>(valor);
}
} // namespace

QString TRuaPicking::MensagemNomeRepetido()
{
    return u"Nome de Rua de Picking já cadastrado. Informe outro nome..."_s;
}

QString TRuaPicking::MensagemNomeReservado()
{
    return u"Rua reservada para uso do WMS!"_s;
}

QString TRuaPicking::MensagemFaixaInvalida()
{
    return u"Informe o Endereço Inicial e Final para Vincular a Esta Rua de Picking."_s;
}

bool TRuaPicking::NomeReservado(const QString& pNome)
{
    // Only the first two characters after trimming count: " 7712" is reserved, "177" and "7" are
    // not.
    const QString inicio = pNome.trimmed().left(2);
    return inicio == u"77"_s || inicio == u"88"_s || inicio == u"99"_s;
}

// ---------------------------------------------------------------- lookups and lists

TDataPacket TRuaPicking::Pesquisar(const QString& pCodigo, const QString& pDescricao)
{
    // A code wins over the description, which is then ignored.
    if (!pCodigo.trimmed().isEmpty())
        return TdmRuaPicking::Modulo().PesquisarCodigo(codigoDaRua(pCodigo));
    // SemCuringas is applied to the typed text alone, before the outer "%" signs are added, so
    // those two still work as wildcards.
    return TdmRuaPicking::Modulo().PesquisarNome(u'%' + SemCuringas(pDescricao.trimmed()) + u'%');
}

std::unique_ptr<TRuaPicking> TRuaPicking::PegarRuaPicking(int pCodigo)
{
    const TDataPacket linhas = TdmRuaPicking::Modulo().PesquisarCodigo(pCodigo);
    if (linhas.IsEmpty())
        throw Exception(codigoInvalido());
    return std::make_unique<TRuaPicking>(linhas.AsInteger(0, u"CdEnderecoRua"_s),
                                         linhas.AsString(0, u"NmEnderecoRua"_s));
}

TDataPacket TRuaPicking::ListarRuaPicking()
{
    return TdmRuaPicking::Modulo().ListarRuaPicking();
}

TDataPacket TRuaPicking::ListarEndereco(const QString& pCodigo)
{
    // A blank code is no street: -1 lists nothing.
    return TdmRuaPicking::Modulo().ListarEndereco(pCodigo.trimmed().isEmpty() ? -1 : codigoDaRua(pCodigo));
}

QStringList TRuaPicking::ListarEnderecoAVincular(const QString& Endereco1, const QString& Endereco2,
                                                 const QString& EnderecoRua, bool Save)
{
    qint64 inicial = 0;
    qint64 final = 0;
    // Equal bounds are valid and cover a single address code. The bounds are compared only once
    // both have been parsed.
    if (!inteiro(Endereco1, inicial) || !inteiro(Endereco2, final) || final < inicial)
        throw Exception(MensagemFaixaInvalida());
    TdmRuaPicking& dm = TdmRuaPicking::Modulo();
    // The preview returns before EnderecoRua is read, so a range can be listed with no street
    // chosen yet.
    if (!Save) {
        const TDataPacket linhas = dm.ListarEnderecoAVincular(inicial, final);
        QStringList lista;
        lista.reserve(linhas.RecordCount());
        const int endereco = linhas.IndiceDoCampo(u"Endereco"_s);
        const int rua = linhas.IndiceDoCampo(u"Rua"_s);
        const int setor = linhas.IndiceDoCampo(u"Setor"_s);
        for (int i = 0; i < linhas.RecordCount(); ++i)
            lista << linhas.Value(i, endereco).toString() + u' ' + linhas.Value(i, rua).toString() + u' ' +
                         linhas.Value(i, setor).toString();
        return lista;
    }
    const int codigo = codigoDaRua(EnderecoRua);
    // Both address tables or neither.
    TTransacao transacao(dm.Conexao());
    // The street must exist before addresses are pointed at it. Raising here leaves the block
    // without Commit, so no link is made.
    if (dm.PesquisarCodigo(codigo).IsEmpty())
        throw Exception(codigoInvalido());
    dm.Vincular(inicial, final, codigo);
    transacao.Commit();
    return {u"Ok"_s};
}

// ---------------------------------------------------------------- writes

int TRuaPicking::OutraRuaComNome(const QString& pNome, int pCodigo)
{
    // The street's own row is skipped, so saving it under an unchanged name is not refused. If
    // street 5 holds the name, pCodigo 5 gives 0, while pCodigo 0 (a new street) gives 5.
    const TDataPacket linhas = TdmRuaPicking::Modulo().RuasComNome(pNome.trimmed());
    for (int i = 0; i < linhas.RecordCount(); ++i)
        if (linhas.AsInteger(i, u"CdEnderecoRua"_s) != pCodigo)
            return linhas.AsInteger(i, u"CdEnderecoRua"_s);
    return 0;
}

void TRuaPicking::Salvar(THistorico& pHistorico)
{
    TdmRuaPicking& dm = TdmRuaPicking::Modulo();
    const QString nome = FDescricao.trimmed();
    pHistorico.setObservacao(u"Alteração do Cadastro de Rua de Picking"_s);
    TGravacaoCadastro::TPassos passos;
    // ReservarRuas comes before the name lookup, as in SalvarEstacoes; keep that order, or the
    // lookup would run ahead of the reservation. The lambdas capture locals by reference, so
    // passos must not outlive this call.
    passos.Conferir = [&] {
        dm.ReservarRuas();
        if (OutraRuaComNome(nome, FCodigo) != 0)
            throw Exception(MensagemNomeRepetido());
    };
    passos.Inserir = [&] { return dm.Inserir(nome); };
    passos.Alterar = [&](int codigo) { return dm.Alterar(codigo, nome); };
    // Both fields change only after the save has returned. When it raises, a new street keeps code
    // 0 and the description stays as typed, so the same object can be saved again.
    FCodigo = TGravacaoCadastro::Salvar(dm.Conexao(), FCodigo, passos, pHistorico, codigoInvalido());
    FDescricao = nome;
}

void TRuaPicking::Excluir(int pCodigo, THistorico& pHistorico)
{
    TdmRuaPicking& dm = TdmRuaPicking::Modulo();
    // Shared by two refusals: the count of linked addresses made in the step below, and a foreign
    // key violation reported by the database for other rows.
    static const QString vinculos =
        u"Operação inválida!\rExistem vínculos que impedem a exclusão desta Rua de Picking."_s;
    try {
        TGravacaoCadastro::Excluir(
            dm.Conexao(), pCodigo,
            [&](int codigo) {
                // Street 0 stands for "no street" and stays.
                if (codigo == 0 || dm.EnderecosDaRua(codigo) > 0)
                    throw Exception(vinculos);
                return dm.Excluir(codigo);
            },
            pHistorico, u"Exclusão de Rua de Picking"_s, codigoInvalido());
    } catch (const Exception& e) {
        // Only a refusal for rows that refer to the street is reported as links.
        if (TQuery::ViolacaoDeChaveEstrangeira(e))
            throw Exception(vinculos);
        // The bare throw passes on the same exception object, so other failures keep their type
        // and text.
        throw;
    }
}

// ---------------------------------------------------------------- prefix map

TDataPacket TRuaPicking::ListarEstacoes()
{
    return TdmRuaPicking::Modulo().ListarEstacoes();
}

bool TRuaPicking::ExisteEnderecoDaEstacao(const QString& pEstacao)
{
    return TdmRuaPicking::Modulo().ExisteEnderecoComPrefixo(pEstacao.trimmed());
}

TDataPacket TRuaPicking::ListarEnderecosDaEstacao(const QString& pEstacao)
{
    return TdmRuaPicking::Modulo().ListarEnderecosDaEstacao(pEstacao.trimmed());
}

void TRuaPicking::ValidarEstacao(const QString& pEstacao)
{
    // The 8 here and in the message repeats TamanhoEstacao, so the three must change together.
    // Leading zeros are significant in a prefix and are kept.
    static const QRegularExpression digitos(u"^[0-9]{1,8}$"_s);
    if (!digitos.match(pEstacao.trimmed()).hasMatch())
        throw Exception(u"Estação inválida: \""_s + pEstacao +
                        u"\". Informe somente números, com até 8 dígitos."_s);
}

QString TRuaPicking::RuaDoMapa(const QString& pRua)
{
    // Going through a number gives each street one spelling: "0012" and "12" both become "12". "0"
    // and "10000" raise.
    qint64 valor = 0;
    if (!inteiro(pRua, valor) || valor < 1 || valor > MaiorRuaDoMapa)
        throw Exception(u"Rua inválida: \""_s + pRua + u"\". Informe um número de 1 a 9999."_s);
    return QString::number(valor);
}

void TRuaPicking::SalvarEstacoes(const QList<TEstacaoRua>& pMapa, const QStringList& pExcluidas)
{
    // Every row is checked before anything is written.
    QList<TEstacaoRua> mapa;
    // Holds the trimmed prefixes and normalised streets; the writing loop reads this copy and not
    // pMapa.
    mapa.reserve(pMapa.size());
    for (const TEstacaoRua& linha : pMapa) {
        ValidarEstacao(linha.Estacao);
        mapa.append({linha.Estacao.trimmed(), RuaDoMapa(linha.Rua)});
    }
    for (const QString& estacao : pExcluidas)
        ValidarEstacao(estacao);

    TdmRuaPicking& dm = TdmRuaPicking::Modulo();
    TTransacao transacao(dm.Conexao());
    dm.ReservarRuas();
    // Deletions run before the rows are written, so a prefix present in both lists ends up in the
    // map with the street of its row.
    for (const QString& estacao : pExcluidas)
        dm.ExcluirEstacao(estacao.trimmed());
    for (const TEstacaoRua& linha : std::as_const(mapa)) {
        // Cannot fail or overflow, since RuaDoMapa has left only 1 to 9999.
        const int rua = linha.Rua.toInt();
        // Looked up again for each row, because an earlier row may have just created the street:
        // with "101" on "7" and "102" on "007", the first row creates street 7 named "7" and the
        // second finds it.
        if (dm.PesquisarCodigo(rua).IsEmpty()) {
            // A street the map names but nobody created: named by its own code.
            if (OutraRuaComNome(linha.Rua, rua) != 0)
                throw Exception(u"Não foi possível criar a Rua de Picking "_s + linha.Rua +
                                u": já existe outra rua com o nome \""_s + linha.Rua + u"\"."_s);
            dm.InserirComCodigo(rua, linha.Rua);
        }
        // Update first, insert when it reports 0 rows. A prefix repeated in the map therefore ends
        // with the street of its last row.
        if (dm.AlterarEstacao(linha.Estacao, linha.Rua) == 0)
            dm.InserirEstacao(linha.Estacao, linha.Rua);
    }
    transacao.Commit();
}
