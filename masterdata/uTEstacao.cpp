/*
 * Maintains the stations, the clients assigned to each with their colours, and the lists read by
 * station code. Saving and client assignment run as blocks passed to TTransacao::Repetir, each
 * taking its lock before it checks or writes. The object's fields change after the transaction,
 * not inside it. The listings depend on FCodigo, so a station has to be loaded, validated or saved
 * before they refer to it.
 */
#include "masterdata/uTEstacao.h"

#include "frame/core/uException.h"
#include "frame/data/uChave.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTextoSql.h"
#include "frame/data/uTransacao.h"
#include "frame/uTGravacaoCadastro.h"
#include "frame/uTHistorico.h"
#include "masterdata/uDmEstacao.h"

using namespace Qt::StringLiterals;

namespace {
// The columns' size (nrEstacao, nmEstacao).
constexpr int TamanhoMaximo = 255;

const QString& estacaoNaoCadastrada()
{
    static const QString texto = u"Estação não cadastrada!"_s;
    return texto;
}

// Blank matches every station; any other text (trimmed) only itself.
QString filtroEstacao(const QString& texto)
{
    return FiltroIgual(texto);
}
} // namespace

TEstacao::~TEstacao() = default;

TDataPacket TEstacao::Pesquisar(const QString& pNumero, const QString& pNome)
{
    return TdmEstacao::Modulo().Pesquisar(filtroEstacao(pNumero), filtroEstacao(pNome));
}

std::unique_ptr<TEstacao> TEstacao::PegarEstacao(const QString& pNumero)
{
    // The number is passed trimmed but not through filtroEstacao, so blank text does not widen the
    // lookup to all stations as it does in Pesquisar.
    const TDataPacket linhas = TdmEstacao::Modulo().PegarEstacao(pNumero.trimmed());
    if (linhas.IsEmpty())
        TEstacao().LogExceptionSemPrefixo(estacaoNaoCadastrada());
    auto estacao = std::make_unique<TEstacao>();
    estacao->FCodigo = linhas.AsInteger(0, u"cdEstacao"_s);
    estacao->FNumero = linhas.AsString(0, u"nrEstacao"_s);
    estacao->FNome = linhas.AsString(0, u"nmEstacao"_s);
    return estacao;
}

void TEstacao::Salvar()
{
    // The trimmed copies are what gets checked and written; the fields keep the typed text until
    // the save has succeeded.
    const QString numero = FNumero.trimmed();
    const QString nome = FNome.trimmed();
    if (numero.isEmpty())
        LogException(u"Informe o Número da Estação!"_s);
    if (nome.isEmpty())
        LogException(u"Informe o Nome/Endereço IP da Estação!"_s);
    // Measured after trimming, so spaces around the text do not count towards the limit.
    if (numero.size() > TamanhoMaximo)
        LogException(u"O Número da Estação deve ter no máximo %1 caracteres!"_s.arg(TamanhoMaximo));
    if (nome.size() > TamanhoMaximo)
        LogException(u"O Nome/Endereço IP da Estação deve ter no máximo %1 caracteres!"_s.arg(TamanhoMaximo));
    TdmEstacao& dm = TdmEstacao::Modulo();
    // The new code goes to a local variable because the block decides between insert and update by
    // FCodigo. Were the block to run again after setting FCodigo itself, it would update a row
    // whose insert had been undone.
    int codigo = FCodigo;
    try {
        TTransacao::Repetir(dm.Conexao(), [&] {
            // Checked with the stations held, so that two workstations saving the same number
            // at once cannot both find it free.
            dm.Reservar();
            // FCodigo is passed so that the station being changed is not taken for a duplicate of
            // itself.
            if (dm.NumeroOuNomeEmOutra(numero, nome, FCodigo))
                throw Exception(
                    u"Operação inválida!\r\nJá existe outra Estação cadastrada com o mesmo Número ou "
                    u"mesmo Nome/Endereço IP."_s);
            if (FCodigo == 0)
                codigo = dm.Inserir(numero, nome);
            else if (dm.Alterar(FCodigo, numero, nome) == 0)
                throw Exception(estacaoNaoCadastrada());
        });
    } catch (const Exception& e) {
        LogExceptionExcetoQueda(e);
    }
    // Taken over together after the transaction, so the object then matches the stored row,
    // trimmed texts included.
    FCodigo = codigo;
    FNumero = numero;
    FNome = nome;
}

void TEstacao::Excluir(int pCodigo, THistorico& pHistorico)
{
    TdmEstacao& dm = TdmEstacao::Modulo();
    try {
        TGravacaoCadastro::Excluir(
            dm.Conexao(), pCodigo, [&dm](int codigo) { return dm.Excluir(codigo); }, pHistorico,
            u"Exclusão da Estação de Separação"_s, estacaoNaoCadastrada());
    } catch (const Exception& e) {
        const TEstacao estacao;
        // The station's clients refer to it: the user is told what stands in the way; any
        // other failure reaches him as it is.
        if (TQuery::ViolacaoDeChaveEstrangeira(e))
            estacao.LogExceptionSemPrefixo(u"Operação inválida!\rExistem Clientes vinculados a esta Estação. "
                                           u"Remova-os da Estação antes de excluí-la."_s);
        estacao.LogExceptionSemPrefixo(e.Message());
    }
}

TDataPacket TEstacao::ListarClientes() const
{
    return TdmEstacao::Modulo().ListarClientes(FCodigo);
}

TDataPacket TEstacao::ListarClientesSemEstacao()
{
    return TdmEstacao::Modulo().ListarClientesSemEstacao();
}

void TEstacao::SalvarClientes(const TDataPacket& pClientes) const
{
    // One client may stay white, since a single white is still distinct; two or more mean that
    // colours were left undefined. The count looks at white alone, while ValidarCor compares any
    // colour.
    int brancos = 0;
    for (int i = 0; i < pClientes.RecordCount(); ++i)
        if (pClientes.AsInteger(i, u"Cor"_s) == CorBranca)
            ++brancos;
    if (brancos > 1)
        LogException(u"Operação inválida!\rDefina cores diferentes para cada Cliente antes de salvar."_s);
    TdmEstacao& dm = TdmEstacao::Modulo();
    try {
        TTransacao::Repetir(dm.Conexao(), [&] {
            // The station's row is held: two workstations saving its clients at once take turns.
            if (!dm.TravarEstacao(FCodigo))
                throw Exception(estacaoNaoCadastrada());
            // The list replaces the station's clients as a whole, so an empty one leaves the
            // station without clients. The old rows must go first, or a client that stays would
            // collide with its own former row.
            dm.ExcluirClientes(FCodigo);
            for (int i = 0; i < pClientes.RecordCount(); ++i)
                dm.InserirCliente(FCodigo, pClientes.AsInteger(i, u"cdCliente"_s),
                                  pClientes.AsInteger(i, u"Cor"_s));
        });
    } catch (const Exception& e) {
        // A client is at one station at most: one assigned elsewhere since the lists were read.
        if (TChave::ViolacaoDeUnicidade(e))
            LogException(u"Operação inválida!\rUm dos Clientes já foi vinculado a outra Estação. "
                         u"Carregue a Estação novamente antes de salvar."_s);
        LogExceptionExcetoQueda(e);
    }
}

void TEstacao::ValidarCor(const TDataPacket& pClientes, int pCdCliente, int pCor)
{
    // The client's own row is skipped, so it may be given the colour it already has. If clients 1
    // and 2 have colours A and B, giving A to 2 raises and giving B to 2 passes.
    for (int i = 0; i < pClientes.RecordCount(); ++i)
        if (pClientes.AsInteger(i, u"cdCliente"_s) != pCdCliente && pClientes.AsInteger(i, u"Cor"_s) == pCor)
            TEstacao().LogExceptionSemPrefixo(
                u"Cor inválida!\rJá existe um Cliente identificado com a mesma cor para esta Estação."_s);
}

void TEstacao::ValidarEstacao()
{
    // The lookup uses trimmed copies, while the error message shows name and IP address as the
    // object holds them.
    const TDataPacket linhas = TdmEstacao::Modulo().EstacaoDoNome(FNome.trimmed(), FEnderecoIP.trimmed());
    if (linhas.IsEmpty())
        LogException(u"Estação não cadastrada!\rCadastre esta Estação antes de acessar os recursos do "
                     u"sistema.\r\n\r\nNome: "_s +
                     FNome + u"\r\nEndereço IP: "_s + FEnderecoIP);
    // Code and number come from the row found, which makes the listings by FCodigo refer to this
    // station; name and IP address stay as they were.
    FCodigo = linhas.AsInteger(0, u"cdEstacao"_s);
    FNumero = linhas.AsString(0, u"nrEstacao"_s);
}

TDataPacket TEstacao::ListarSaidas() const
{
    return TdmEstacao::Modulo().ListarSaidas(FCodigo);
}

TDataPacket TEstacao::ListarUltimaSeparacao() const
{
    return TdmEstacao::Modulo().ListarUltimaSeparacao(FCodigo);
}
