/*
 * Loads, searches and saves clients through the TdmCliente data module. Lookups turn the first row
 * found into an object, and a lookup that finds nothing raises. The route is held as a code plus
 * an object loaded on demand, and the two are kept in step by the setters. Saving hands its steps
 * to TGravacaoCadastro, together with the audit record.
 */
#include "masterdata/uTCliente.h"

#include "frame/core/uException.h"
#include "frame/uTGravacaoCadastro.h"
#include "frame/uTHistorico.h"
#include "masterdata/uDmCliente.h"
#include "masterdata/uTRota.h"
#include "frame/data/uTextoSql.h"

#include <cstdlib>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
const QString& naoEncontrado()
{
    static const QString texto = u"Código do Cliente não encontrado!"_s;
    return texto;
}
} // namespace

TCliente::TCliente() = default;

TCliente::~TCliente() = default;

void TCliente::setCodigoRota(int valor)
{
    FCodigoRota = valor;
    // A held route of another code is dropped so that Rota() loads the new one: with route 5 held,
    // setting 7 makes the next read fetch 7.
    if (FRota && FRota->Codigo() != valor)
        FRota.reset();
}

TRota* TCliente::Rota()
{
    if (!FRota && FCodigoRota >= 0)
        FRota = TRota::PegarRota(FCodigoRota);
    return FRota.get();
}

void TCliente::setRota(std::unique_ptr<TRota> valor)
{
    // The code is read from FRota because valor is empty after the move.
    FRota = std::move(valor);
    FCodigoRota = FRota ? FRota->Codigo() : 0;
}

std::unique_ptr<TCliente> TCliente::DaLinha(const TDataPacket& pLinhas)
{
    // Reads row 0 without a check, so callers must rule out an empty result first.
    auto cliente = std::make_unique<TCliente>();
    cliente->FCodigo = pLinhas.AsInteger(0, u"cdCliente"_s);
    cliente->FNome = pLinhas.AsString(0, u"nmCliente"_s);
    cliente->FCodigoRota = pLinhas.AsInteger(0, u"cdRota"_s);
    return cliente;
}

std::unique_ptr<TCliente> TCliente::PegarCliente(int pCodigo)
{
    // The absolute value of the smallest integer is no integer: no client has it.
    const TDataPacket linhas = pCodigo == std::numeric_limits<int>::min()
                                   ? TDataPacket()
                                   : TdmCliente::Modulo().PegarCliente(std::abs(pCodigo));
    if (linhas.IsEmpty())
        TCliente().LogExceptionSemPrefixo(naoEncontrado());
    std::unique_ptr<TCliente> cliente = DaLinha(linhas);
    // Code -42 reads client 42, then loses code and name here; only the route stays real.
    if (pCodigo < 0) {
        cliente->FCodigo = 0;
        cliente->FNome = NomeOculto();
    }
    return cliente;
}

std::unique_ptr<TCliente> TCliente::PegarNomeCliente(const QString& pNome)
{
    if (pNome.trimmed().isEmpty())
        TCliente().LogExceptionSemPrefixo(u"Nome inválido para pesquisa no Banco de Dados!"_s);
    const TDataPacket linhas = TdmCliente::Modulo().PegarNomeCliente(pNome);
    if (linhas.IsEmpty())
        TCliente().LogExceptionSemPrefixo(u"Nome do Cliente não encontrado!"_s);
    return DaLinha(linhas);
}

QString TCliente::GetNome(int pCdCliente)
{
    const TDataPacket linhas = TdmCliente::Modulo().PegarCliente(pCdCliente);
    return linhas.IsEmpty() ? QString() : linhas.AsString(0, u"nmCliente"_s);
}

TDataPacket TCliente::Pesquisar(const QString& pCodigo, const QString& pNome)
{
    const QString codigo = pCodigo.trimmed();
    // A blank code becomes "%", which matches any; typed wildcards are neutralised before the
    // outer "%" signs are added, so "ana" searches "%ana%".
    return TdmCliente::Modulo().Pesquisar(codigo.isEmpty() ? u"%"_s : SemCuringas(codigo),
                                          u'%' + SemCuringas(pNome.trimmed()) + u'%');
}

void TCliente::Salvar(THistorico& pHistorico)
{
    TdmCliente& dm = TdmCliente::Modulo();
    const int rota = Rota() ? Rota()->Codigo() : 0;
    pHistorico.setObservacao(u"Alteração do Cadastro de Cliente"_s);
    TGravacaoCadastro::TPassos passos;
    passos.Alterar = [&](int codigo) { return dm.AlterarRota(codigo, rota); };
    // Clients come from the ERP only: code 0 is a client like any other, never a new one.
    passos.Inserir = [&] {
        // Zero rows changed means that client 0 does not exist, so nothing may be reported as
        // saved.
        if (passos.Alterar(0) == 0)
            throw Exception(naoEncontrado());
        return 0;
    };
    try {
        TGravacaoCadastro::Salvar(dm.Conexao(), FCodigo, passos, pHistorico, naoEncontrado());
    } catch (const Exception& e) {
        LogExceptionSemPrefixo(e.Message());
    }
}
