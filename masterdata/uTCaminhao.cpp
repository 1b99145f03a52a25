/*
 * Loads, searches, saves and deletes trucks, converting between the object's units and the
 * table's: metres and m³ here, cm and cm³ there. Salvar checks the fields, normalises the plate,
 * builds the row and lets TGravacaoCadastro run the plate check and the insert or update. The
 * carrier is held as a code, and its object is loaded only when asked for. Code 0 marks a truck
 * not yet saved.
 */
#include "masterdata/uTCaminhao.h"

#include "frame/core/uException.h"
#include "frame/data/uConexao.h"
#include "frame/data/uQuery.h"
#include "frame/uFuncoes.h"
#include "frame/uTGravacaoCadastro.h"
#include "frame/uTHistorico.h"
#include "masterdata/uDmCaminhao.h"
#include "masterdata/uStatusAtivo.h"
#include "masterdata/uTTransportadora.h"
#include "frame/data/uTextoSql.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Metres to cm, without the binary noise of the multiplication (2.6 × 100 is 260, not
// 260.00000000000003).
double emCentimetros(double metros)
{
    // Rounds to six decimals of a cm, not to whole cm: 2.605 m stays 260.5.
    return std::round(metros * 100.0 * 1e6) / 1e6;
}

// m³ to whole cm³, truncated as the column keeps it; the noise of a product that should
// be whole (2.5 × 2.6 × 10 = 64.99999999…) does not cost a cm³.
qint64 emCentimetrosCubicos(double metrosCubicos)
{
    // The margin of 1e-6 only absorbs noise; a real fraction is still dropped: 1.0000005 m³ is
    // 1000000.5 cm³ and gives 1000000.
    return static_cast<qint64>(std::floor(metrosCubicos * 1e6 + 1e-6));
}
} // namespace

TDataPacket TCaminhaoStatus::ListarStatus()
{
    return TdmCaminhao::Modulo().ListarStatus();
}

TCaminhao::TCaminhao() : FStatus(std::make_unique<TCaminhaoStatus>()) {}

TCaminhao::~TCaminhao() = default;

void TCaminhao::setStatus(std::unique_ptr<TCaminhaoStatus> valor)
{
    // Null becomes an empty status, because Salvar dereferences FStatus without a test.
    FStatus = valor ? std::move(valor) : std::make_unique<TCaminhaoStatus>();
}

TTransportadora* TCaminhao::getTransportadora()
{
    // Loaded on the first call and kept for later ones. Without a carrier code the result is null.
    // The truck keeps ownership, so the pointer is valid only until the carrier is replaced or the
    // truck goes.
    if (!FTransportadora && FCodigoTransportadora > 0)
        FTransportadora = TTransportadora::PegarTransportadora(FCodigoTransportadora);
    return FTransportadora.get();
}

void TCaminhao::setTransportadora(std::unique_ptr<TTransportadora> valor)
{
    FTransportadora = std::move(valor);
    // Reads the code from the member, since valor is empty after the move. Passing null clears the
    // code to 0, which Salvar refuses.
    FCodigoTransportadora = FTransportadora ? FTransportadora->Codigo() : 0;
}

double TCaminhao::CalcularVolume(double pAltura, double pLargura, double pComprimento)
{
    // The unit follows the arguments: 2.5 × 2.6 × 10 in metres is 65 m³.
    return pAltura * pLargura * pComprimento;
}

QString TCaminhao::PlacaNormalizada(const QString& pPlaca)
{
    QString placa = pPlaca.toUpper();
    // Drops only underscores and spaces; a dash stays: "abc-12_4" becomes "ABC-124".
    placa.remove(u'_').remove(u' ');
    return placa;
}

std::unique_ptr<TCaminhao> TCaminhao::PegarCaminhao(int pCodigo)
{
    const TDataPacket linhas = TdmCaminhao::Modulo().PegarCaminhao(pCodigo);
    // The temporary truck only supplies the logging call, which raises, so row 0 is not read from
    // an empty result.
    if (linhas.IsEmpty())
        TCaminhao().LogExceptionSemPrefixo(u"Código do Caminhão não encontrado!"_s);
    auto caminhao = std::make_unique<TCaminhao>();
    caminhao->FCodigo = linhas.AsInteger(0, u"cdCaminhao"_s);
    caminhao->FNome = linhas.AsString(0, u"nmCaminhao"_s);
    caminhao->FPlaca = linhas.AsString(0, u"Placa"_s);
    // Stored cm to metres: 260 becomes 2.6. The volume below goes from cm³ to m³ the same way:
    // 65000000 becomes 65.
    caminhao->FAltura = linhas.AsFloat(0, u"Altura"_s) / 100.0;
    caminhao->FLargura = linhas.AsFloat(0, u"Largura"_s) / 100.0;
    caminhao->FComprimento = linhas.AsFloat(0, u"Comprimento"_s) / 100.0;
    caminhao->FVolume = static_cast<double>(linhas.AsLargeInt(0, u"Volume"_s)) / 1000000.0;
    caminhao->FAproveitamento = linhas.AsInteger(0, u"Aproveitamento"_s);
    // Integer division, the reverse of the × 1000 in Salvar: 12 is stored as 12000 and comes back
    // as 12.
    caminhao->FCapacidade = linhas.AsLargeInt(0, u"Capacidade"_s) / 1000;
    caminhao->FStatus = std::make_unique<TCaminhaoStatus>(linhas.AsInteger(0, u"cdCaminhaoStatus"_s),
                                                          linhas.AsString(0, u"nmCaminhaoStatus"_s));
    // Only the code is taken here; getTransportadora fetches the carrier when it is needed.
    caminhao->FCodigoTransportadora = linhas.AsInteger(0, u"cdTransportadora"_s);
    return caminhao;
}

TDataPacket TCaminhao::Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pPlaca,
                                 const QString& pStatus, const QString& pCodigoTransportadora)
{
    return TdmCaminhao::Modulo().Pesquisar(FiltroIgual(pCodigo), FiltroContem(pNome), FiltroContem(pPlaca),
                                           FiltroIgual(pStatus), FiltroIgual(pCodigoTransportadora));
}

void TCaminhao::Salvar(THistorico& pHistorico)
{
    TdmCaminhao& dm = TdmCaminhao::Modulo();
    if (FCodigoTransportadora == 0)
        LogException(u"Informe a Transportadora!"_s);
    if (FAproveitamento <= 0)
        LogException(u"Aproveitamento do Baú inválido!"_s);
    if (FCapacidade < 0)
        LogException(u"Capacidade do Baú inválida!"_s);
    // Only a truck already saved can be in use, so code 0 skips the query.
    if (FStatus->Codigo() == CodigoDe(StatusAtivo::Inativo) && FCodigo != 0 && dm.EmUso(FCodigo))
        LogException(
            u"Operação não permitida!\rEste Caminhão possui vínculos com Rotas ou Cargas que estão ativas."_s);
    // The same normalised text is compared with other trucks and stored, so letter case or mask
    // blanks cannot make equal plates look different.
    const QString placa = PlacaNormalizada(FPlaca);
    // A field left as "___-____" normalises to "-", which has no digits, so trucks without a plate
    // do not block each other.
    const bool conferirPlaca = !RemoverCaracteres(placa).isEmpty();
    FVolume = CalcularVolume(FAltura, FLargura, FComprimento);
    pHistorico.setObservacao(FCodigo == 0 ? u"Cadastro de novo Caminhão: "_s + FNome
                                          : u"Alteração do Cadastro do Caminhão: "_s + FNome);
    // Filled by position in the table's units, so the order must follow TLinha's fields: a height
    // of 2.6 goes in as 260, a volume of 65 as 65000000 and a capacity of 12 as 12000.
    const TdmCaminhao::TLinha linha{FNome,
                                    placa,
                                    emCentimetros(FAltura),
                                    emCentimetros(FLargura),
                                    emCentimetros(FComprimento),
                                    emCentimetrosCubicos(FVolume),
                                    FAproveitamento,
                                    FCapacidade * 1000,
                                    FStatus->Codigo(),
                                    FCodigoTransportadora};
    TGravacaoCadastro::TPassos passos;
    // Checked with the trucks held, so that two workstations saving the same plate at once
    // cannot both find it free. A plate without digits is not checked.
    passos.Conferir = [&] {
        if (!conferirPlaca)
            return;
        // Must come before the query: a plate read first could be taken by another workstation
        // before the trucks are held.
        dm.Reservar();
        const TDataPacket outros = dm.CaminhoesComPlaca(placa);
        // The truck's own row is skipped, otherwise saving it again with its plate unchanged would
        // be refused. FCodigo still holds the code from before the save here.
        for (int i = 0; i < outros.RecordCount(); ++i)
            if (outros.AsInteger(i, u"cdCaminhao"_s) != FCodigo)
                throw Exception(u"Operação não permitida!\rA Placa informada já está cadastrada para outro "
                                u"Caminhão.\r\rCódigo: "_s +
                                outros.AsString(i, u"cdCaminhao"_s) + u"\rNome: "_s +
                                outros.AsString(i, u"nmCaminhao"_s) + u"\rTransportadora: "_s +
                                outros.AsString(i, u"nmTransportadora"_s));
    };
    passos.Inserir = [&] { return dm.Inserir(linha); };
    passos.Alterar = [&](int codigo) { return dm.Alterar(codigo, linha); };
    try {
        // The steps capture local variables by reference, which is sound because they run inside
        // this call. An exception from the plate check also lands in the catch below, with FCodigo
        // unchanged.
        FCodigo = TGravacaoCadastro::Salvar(dm.Conexao(), FCodigo, passos, pHistorico,
                                            u"Código do Caminhão não encontrado!"_s);
    } catch (const Exception& e) {
        LogExceptionExcetoQueda(e);
    }
    // Set after the save, so that a refused one leaves the plate as it was given.
    FPlaca = placa;
}

void TCaminhao::Excluir(int pCodigo, THistorico& pHistorico)
{
    TdmCaminhao& dm = TdmCaminhao::Modulo();
    try {
        TGravacaoCadastro::Excluir(
            dm.Conexao(), pCodigo, [&dm](int codigo) { return dm.Excluir(codigo); }, pHistorico,
            u"Exclusão do Cadastro do Caminhão"_s, u"Código do Caminhão não encontrado!"_s);
    } catch (const Exception& e) {
        // Gives this static method an object to log through. LogExceptionSemPrefixo raises, so the
        // links message below is reached only for a foreign key refusal.
        const TCaminhao caminhao;
        // Only a refusal for rows that refer to the truck gets the links message; any other
        // failure reaches the user as it is.
        if (!TQuery::ViolacaoDeChaveEstrangeira(e))
            caminhao.LogExceptionSemPrefixo(e.Message());
        caminhao.LogError(u"Operação inválida! Existem vínculos que impedem a exclusão deste caminhão."_s);
        throw Exception(u"Operação inválida!\rExistem vínculos que impedem a exclusão deste caminhão."_s);
    }
}
