/*
 * Loads, searches, saves and deletes drivers, reaching the database through TdmMotorista. A save
 * makes its own checks first, then gives TGravacaoCadastro the duplicate check, the insert or
 * update and the telephone rewrite as steps to run. The object takes its new code and CPF form
 * only once that call has returned, so a failed save leaves both as they were. CPFs are checked
 * and compared by their digits but stored with dots and hyphen.
 */
#include "masterdata/uTMotorista.h"

#include "frame/core/uException.h"
#include "frame/data/uConexao.h"
#include "frame/data/uQuery.h"
#include "frame/uFuncoes.h"
#include "frame/uTGravacaoCadastro.h"
#include "frame/uTHistorico.h"
#include "masterdata/uDmMotorista.h"
#include "masterdata/uStatusAtivo.h"
#include "masterdata/uTTransportadora.h"
#include "frame/data/uTextoSql.h"

using namespace Qt::StringLiterals;

namespace {
// Expects the text already stripped by RemoverCaracteres: the stored "000.000.000-00" matches only
// as eleven plain zeros.
bool semCPF(const QString& pDigitos)
{
    return pDigitos.isEmpty() || pDigitos == u"00000000000"_s;
}
} // namespace

TDataPacket TMotoristaStatus::ListarStatus()
{
    return TdmMotorista::Modulo().ListarStatus();
}

TMotorista::TMotorista() : FCPF(SemCPF()), FStatus(std::make_unique<TMotoristaStatus>()) {}

TMotorista::~TMotorista() = default;

void TMotorista::setStatus(std::unique_ptr<TMotoristaStatus> valor)
{
    // A null becomes an empty status, because Status() and Salvar dereference FStatus without
    // testing it.
    FStatus = valor ? std::move(valor) : std::make_unique<TMotoristaStatus>();
}

TTransportadora* TMotorista::getTransportadora()
{
    // The loaded carrier is kept for later reads. It cannot go stale: the code is set only on a
    // freshly loaded driver or together with the object in setTransportadora.
    if (!FTransportadora && FCodigoTransportadora > 0)
        FTransportadora = TTransportadora::PegarTransportadora(FCodigoTransportadora);
    return FTransportadora.get();
}

void TMotorista::setTransportadora(std::unique_ptr<TTransportadora> valor)
{
    FTransportadora = std::move(valor);
    // Read from the member, since valor is already null after the move.
    FCodigoTransportadora = FTransportadora ? FTransportadora->Codigo() : 0;
}

QString TMotorista::CPFNormalizado(const QString& pCPF)
{
    const QString d = RemoverCaracteres(pCPF);
    if (semCPF(d))
        return SemCPF();
    if (d.size() != 11)
        return pCPF.trimmed();
    // "12345678909" is cut into "123", "456", "789" and "09", giving "123.456.789-09".
    return d.left(3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.right(2);
}

std::unique_ptr<TMotorista> TMotorista::PegarMotorista(int pCodigo)
{
    const TDataPacket linhas = TdmMotorista::Modulo().PegarMotorista(pCodigo);
    // The method is static, so a temporary driver does the logging. The call ends in an exception,
    // so row 0 exists below.
    if (linhas.IsEmpty())
        TMotorista().LogExceptionSemPrefixo(u"Código do Motorista não encontrado!"_s);
    auto motorista = std::make_unique<TMotorista>();
    motorista->FCodigo = linhas.AsInteger(0, u"cdMotorista"_s);
    motorista->FNome = linhas.AsString(0, u"nmMotorista"_s);
    motorista->FCPF = linhas.AsString(0, u"CPF"_s);
    motorista->FStatus = std::make_unique<TMotoristaStatus>(linhas.AsInteger(0, u"cdMotoristaStatus"_s),
                                                            linhas.AsString(0, u"nmMotoristaStatus"_s));
    motorista->FCodigoTransportadora = linhas.AsInteger(0, u"cdTransportadora"_s);
    return motorista;
}

TDataPacket TMotorista::Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pCPF,
                                  const QString& pStatus, const QString& pCodigoTransportadora)
{
    return TdmMotorista::Modulo().Pesquisar(FiltroIgual(pCodigo), FiltroContem(pNome), FiltroIgual(pCPF),
                                            FiltroIgual(pStatus), FiltroIgual(pCodigoTransportadora));
}

TDataPacket TMotorista::ListarTelefones() const
{
    return TdmMotorista::Modulo().ListarTelefones(FCodigo);
}

void TMotorista::Salvar(const TDataPacket& pTelefones, THistorico& pHistorico)
{
    TdmMotorista& dm = TdmMotorista::Modulo();
    // EmUso is asked last, so the query runs only for an existing driver being made inactive.
    if (FStatus->Codigo() == CodigoDe(StatusAtivo::Inativo) && FCodigo != 0 && dm.EmUso(FCodigo))
        LogException(
            u"Operação não permitida!\rEste Motorista possui vínculos com Rotas ou Cargas que estão ativas."_s);
    const QString numeros = RemoverCaracteres(FCPF);
    const bool temCPF = !semCPF(numeros);
    if (temCPF && !ValidarCPF(numeros))
        LogException(u"O CPF digitado é inválido!"_s);
    const QString cpf = CPFNormalizado(FCPF);
    // Written before the save, while code 0 still tells a new driver from a changed one.
    pHistorico.setObservacao(FCodigo == 0 ? u"Cadastro de novo Motorista: "_s + FNome
                                          : u"Alteração do Cadastro do Motorista: "_s + FNome);
    // The steps capture locals by reference, so they may run only during the Salvar call below.
    TGravacaoCadastro::TPassos passos;
    // Checked with the drivers held, so that two workstations saving the same CPF at once
    // cannot both find it free.
    passos.Conferir = [&] {
        // Drivers without a CPF all share the same stored text; comparing them would refuse the
        // second one.
        if (!temCPF)
            return;
        dm.Reservar();
        const TDataPacket outros = dm.MotoristasComCPF(numeros);
        // The driver's own row is passed over. A new driver still has code 0 here, so a row found
        // under a real code refuses it.
        for (int i = 0; i < outros.RecordCount(); ++i)
            if (outros.AsInteger(i, u"cdMotorista"_s) != FCodigo)
                throw Exception(u"Operação não permitida!\rO CPF informado já está cadastrado para outro "
                                u"Motorista.\r\rCódigo: "_s +
                                outros.AsString(i, u"cdMotorista"_s) + u"\rNome: "_s +
                                outros.AsString(i, u"nmMotorista"_s) + u"\rTransportadora: "_s +
                                outros.AsString(i, u"nmTransportadora"_s));
    };
    passos.Inserir = [&] { return dm.Inserir(FNome, cpf, FStatus->Codigo(), FCodigoTransportadora); };
    passos.Alterar = [&](int codigo) {
        return dm.Alterar(codigo, FNome, cpf, FStatus->Codigo(), FCodigoTransportadora);
    };
    // Takes the code as a parameter because FCodigo is still 0 for a new driver at this point.
    passos.Vinculos = [&](int codigo) { dm.RegravarTelefones(codigo, pTelefones); };
    try {
        FCodigo = TGravacaoCadastro::Salvar(dm.Conexao(), FCodigo, passos, pHistorico,
                                            u"Código do Motorista não encontrado!"_s);
    } catch (const Exception& e) {
        LogExceptionExcetoQueda(e);
    }
    // Reached only after a successful save; after a failure the CPF stays as typed.
    FCPF = cpf;
}

void TMotorista::Excluir(int pCodigo, THistorico& pHistorico)
{
    TdmMotorista& dm = TdmMotorista::Modulo();
    try {
        TGravacaoCadastro::Excluir(
            dm.Conexao(), pCodigo, [&dm](int codigo) { return dm.Excluir(codigo); }, pHistorico,
            u"Exclusão do Cadastro do Motorista"_s, u"Código do Motorista não encontrado!"_s);
    } catch (const Exception& e) {
        // Exists only for logging, as the method is static. LogExceptionSemPrefixo raises, so the
        // lines after the test serve foreign key refusals alone.
        const TMotorista motorista;
        // Only a refusal for rows that refer to the driver gets the links message; any other
        // failure reaches the user as it is.
        if (!TQuery::ViolacaoDeChaveEstrangeira(e))
            motorista.LogExceptionSemPrefixo(e.Message());
        motorista.LogError(u"Operação inválida! Existem vínculos que impedem a exclusão deste motorista."_s);
        throw Exception(u"Operação inválida!\rExistem vínculos que impedem a exclusão deste motorista."_s);
    }
}
