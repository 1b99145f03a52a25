/*
 * Loads, searches, saves and deletes routes, and keeps the visiting order of their clients. A
 * route holds the codes of its box type, driver and truck and loads the objects when first asked
 * for; the setters keep code and object in step. FCodigoAnterior is the number the route is stored
 * under and FCodigo the one wanted, so a difference on a stored route means renumbering. The order
 * of clients is edited in memory as a list, made by SequenciaDoPacote and turned by
 * PacoteDaSequencia into the packet that Salvar reads.
 */
#include "masterdata/uTRota.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"
#include "frame/uTGravacaoCadastro.h"
#include "frame/uTHistorico.h"
#include "masterdata/uDmRota.h"
#include "masterdata/uRecusaRota.h"
#include "masterdata/uStatusAtivo.h"
#include "masterdata/uTCaminhao.h"
#include "masterdata/uTMotorista.h"
#include "frame/data/uTextoSql.h"
#include "masterdata/uTCaixaTipo.h"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

// FStatus is given an object here and setStatus keeps it so, because Salvar reads it without
// testing for null.
TRota::TRota() : FStatus(std::make_unique<TRotaStatus>()) {}

// Defined here, where the included headers make the owned classes complete, as unique_ptr needs in
// order to delete them.
TRota::~TRota() = default;

std::unique_ptr<TRota> TRota::PegarRota(int pCodigo)
{
    const TDataPacket linhas = TDmRota::Modulo().PegarRota(pCodigo);
    // Relies on LogExceptionSemPrefixo to raise, since the lines below read row 0.
    if (linhas.IsEmpty())
        TRota().LogExceptionSemPrefixo(u"Código da Rota não encontrado!"_s);
    auto rota = std::make_unique<TRota>();
    rota->FCodigo = linhas.AsInteger(0, u"cdRota"_s);
    // Equal numbers tell Salvar that the route keeps its number.
    rota->FCodigoAnterior = rota->FCodigo;
    rota->FNome = linhas.AsString(0, u"nmRota"_s);
    rota->FStatus = std::make_unique<TRotaStatus>(linhas.AsInteger(0, u"cdRotaStatus"_s),
                                                  linhas.AsString(0, u"nmRotaStatus"_s));
    // Just the three codes are taken here; the objects wait for TipoCaixa, Motorista and Caminhao.
    rota->FCodigoTipoCaixa = linhas.AsInteger(0, u"cdCaixaTipo"_s);
    rota->FCodigoMotorista = linhas.AsInteger(0, u"cdMotorista"_s);
    rota->FCodigoCaminhao = linhas.AsInteger(0, u"cdCaminhao"_s);
    return rota;
}

TDataPacket TRota::Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pStatus)
{
    return TDmRota::Modulo().Pesquisar(FiltroIgual(pCodigo), FiltroContem(pNome), FiltroIgual(pStatus));
}

TDataPacket TRotaStatus::ListarStatus()
{
    return TDmRota::Modulo().ListarStatus();
}

void TRota::setStatus(std::unique_ptr<TRotaStatus> valor)
{
    // A null status becomes a default one, so the field stays filled.
    FStatus = valor ? std::move(valor) : std::make_unique<TRotaStatus>();
}

void TRota::setCodigoTipoCaixa(int valor)
{
    FCodigoTipoCaixa = valor;
    // A loaded object with another code is dropped and the getter loads the right one later; with
    // the same code it is kept. The driver and truck setters work alike.
    if (FTipoCaixa && FTipoCaixa->Codigo() != valor)
        FTipoCaixa.reset();
}

void TRota::setCodigoMotorista(int valor)
{
    FCodigoMotorista = valor;
    if (FMotorista && FMotorista->Codigo() != valor)
        FMotorista.reset();
}

void TRota::setCodigoCaminhao(int valor)
{
    FCodigoCaminhao = valor;
    if (FCaminhao && FCaminhao->Codigo() != valor)
        FCaminhao.reset();
}

TCaixaTipo* TRota::TipoCaixa()
{
    // Code 0 is loaded like any other here, and a negative code means no box type, whereas driver
    // and truck use 0 for none. The route owns the object: the returned pointer ends when a setter
    // replaces it or Salvar drops it.
    if (!FTipoCaixa && FCodigoTipoCaixa >= 0)
        FTipoCaixa = TCaixaTipo::PegarTipoCaixa(FCodigoTipoCaixa);
    return FTipoCaixa.get();
}

void TRota::setTipoCaixa(std::unique_ptr<TCaixaTipo> valor)
{
    FTipoCaixa = std::move(valor);
    // Without an object the code must be -1: a 0 would make TipoCaixa try to load box type 0.
    FCodigoTipoCaixa = FTipoCaixa ? FTipoCaixa->Codigo() : -1;
}

TMotorista* TRota::Motorista()
{
    // With code 0 nothing is loaded and the result is null.
    if (!FMotorista && FCodigoMotorista > 0)
        FMotorista = TMotorista::PegarMotorista(FCodigoMotorista);
    return FMotorista.get();
}

void TRota::setMotorista(std::unique_ptr<TMotorista> valor)
{
    FMotorista = std::move(valor);
    FCodigoMotorista = FMotorista ? FMotorista->Codigo() : 0;
}

TCaminhao* TRota::Caminhao()
{
    if (!FCaminhao && FCodigoCaminhao > 0)
        FCaminhao = TCaminhao::PegarCaminhao(FCodigoCaminhao);
    return FCaminhao.get();
}

void TRota::setCaminhao(std::unique_ptr<TCaminhao> valor)
{
    FCaminhao = std::move(valor);
    FCodigoCaminhao = FCaminhao ? FCaminhao->Codigo() : 0;
}

QString TRota::GetNome(int pCdRota)
{
    // A null value from the query becomes an empty text.
    return TDmRota::Modulo().Nome(pCdRota).toString();
}

TDataPacket TRota::ListarClientes() const
{
    // While a new number is not yet saved, the clients are still stored under the old one: a route
    // 5 being changed to 8 lists the clients of 5. A new route has no old number and uses FCodigo.
    return TDmRota::Modulo().ListarClientes(FCodigoAnterior > 0 ? FCodigoAnterior : FCodigo);
}

namespace {
// The box type, driver or truck chosen for a route: one that does not exist, or an inactive
// one for an active route, is refused with the field code of its list.
template <class T>
void conferirPadrao(const std::function<std::unique_ptr<T>()>& pegar,
                    const std::function<int(const T&)>& status, bool rotaAtiva, const QString& naoEncontrado,
                    const QString& inativo, int campo)
{
    // The object comes from pegar, which must raise when the code does not exist: an Exception
    // without a database code is turned into the "not found" message for the field.
    std::unique_ptr<T> objeto;
    try {
        objeto = pegar();
    } catch (const Exception& e) {
        // A failure of the database itself is said as it is.
        if (!e.CodigoBanco().isEmpty())
            throw;
        throw Exception(naoEncontrado, campo);
    }
    // Existence is required for every route, an active status just for an active one, so an
    // inactive route may keep an inactive driver.
    if (rotaAtiva && status(*objeto) == CodigoDe(StatusAtivo::Inativo))
        throw Exception(inativo, campo);
}
} // namespace

// The checks run first, outside the transaction: number, active loads, then box type, driver and
// truck, where the first refusal ends the save. The transaction then writes the route, its clients
// and the audit rows, and the object takes the new values after the commit.
void TRota::Salvar(int pCodigoTipo, int pCodigoMotorista, int pCodigoCaminhao, const TDataPacket& pClientes,
                   THistorico& pHistorico)
{
    TDmRota& dm = TDmRota::Modulo();
    // Without this test a route that keeps its number would find itself and be refused.
    if (FCodigo != FCodigoAnterior) {
        const TDataPacket outra = dm.PegarRota(FCodigo);
        if (!outra.IsEmpty())
            throw Exception(
                u"Código inválido!\rJá existe outra Rota cadastrada com o código informado: \r\rCódigo: "_s +
                outra.AsString(0, u"cdRota"_s) + u"\rNome: "_s + outra.AsString(0, u"nmRota"_s));
    }
    // Asks under the old number, because the new one is not written yet. A new route is not asked
    // about, having no loads.
    if (FStatus->Codigo() == CodigoDe(StatusAtivo::Inativo) && FCodigoAnterior > 0 &&
        dm.TemCargaAtiva(FCodigoAnterior))
        throw Exception(u"Operação não permitida!\rEsta Rota possui vínculos com Cargas que estão ativas."_s);
    const bool ativa = FStatus->Codigo() == CodigoDe(StatusAtivo::Ativo);
    conferirPadrao<TCaixaTipo>([&] { return TCaixaTipo::PegarTipoCaixa(pCodigoTipo); },
                               [](const TCaixaTipo& t) { return t.Status().Codigo(); }, ativa,
                               u"Tipo de Caixa não encontrado!\rO Tipo de Caixa selecionado não existe ou "
                               u"foi excluído. Selecione outro Tipo "
                               u"de Caixa para continuar o cadastro."_s,
                               u"Tipo de Caixa inválido!\rO Tipo de Caixa selecionado foi inativado. "
                               u"Selecione outro Tipo de Caixa para "
                               u"continuar o cadastro."_s,
                               CodigoDe(RecusaRota::TipoCaixa));
    conferirPadrao<TMotorista>([&] { return TMotorista::PegarMotorista(pCodigoMotorista); },
                               [](const TMotorista& m) { return m.Status().Codigo(); }, ativa,
                               u"Motorista não encontrado!\rO Motorista selecionado não existe ou foi "
                               u"excluído. Selecione outro Motorista "
                               u"para continuar o cadastro."_s,
                               u"Motorista inválido!\rO Motorista selecionado foi inativado. Selecione outro "
                               u"Motorista para continuar o "
                               u"cadastro."_s,
                               CodigoDe(RecusaRota::Motorista));
    conferirPadrao<TCaminhao>([&] { return TCaminhao::PegarCaminhao(pCodigoCaminhao); },
                              [](const TCaminhao& c) { return c.Status().Codigo(); }, ativa,
                              u"Caminhão não encontrado!\rO Caminhão selecionado não existe ou foi excluído. "
                              u"Selecione outro Caminhão "
                              u"para continuar o cadastro."_s,
                              u"Caminhão inválido!\rO Caminhão selecionado foi inativado. Selecione outro "
                              u"Caminhão para continuar o "
                              u"cadastro."_s,
                              CodigoDe(RecusaRota::Caminhao));

    const int anterior = FCodigoAnterior;
    // From here to Commit the writes stand or fall together: a raise on the way, such as for an
    // unknown client, also leaves the route as it was.
    TTransacao transacao(dm.Conexao());
    // A new route takes the number that Inserir returns; a stored one takes FCodigo.
    int codigo = FCodigo;
    if (anterior == 0) {
        codigo = dm.Inserir(FNome, FStatus->Codigo(), pCodigoTipo, pCodigoMotorista, pCodigoCaminhao);
    } else if (dm.Alterar(anterior, FCodigo, FNome, FStatus->Codigo(), pCodigoTipo, pCodigoMotorista,
                          pCodigoCaminhao) == 0) {
        throw Exception(u"Código da Rota não encontrado!"_s);
    }
    // The clients of the route (the database already carried them to a new number) leave it,
    // then the listed ones take their places, moving off any other route.
    dm.LiberarClientes(codigo);
    // A change from 5 to 8 frees the clients found under 8 and then those still under 5.
    if (anterior > 0 && anterior != codigo)
        dm.LiberarClientes(anterior);
    for (int i = 0; i < pClientes.RecordCount(); ++i) {
        if (dm.ColocarCliente(pClientes.AsInteger(i, u"cdCliente"_s), codigo,
                              pClientes.AsInteger(i, u"OrdemRota"_s)) == 0)
            throw Exception(u"Código do Cliente não encontrado!"_s);
    }
    // The caller's pHistorico is reused for each audit row, with the record and the note replaced;
    // after the save it holds the last pair.
    const auto auditar = [&pHistorico](int registro, const QString& nota) {
        pHistorico.setCodigoRegistro(registro);
        pHistorico.setObservacao(nota);
        pHistorico.Salvar();
    };
    if (anterior == 0) {
        auditar(codigo, u"Cadastro de nova Rota: "_s + FNome);
    } else {
        auditar(codigo, u"Alteração do Cadastro da Rota: "_s + FNome);
        // Changing 5 to 8 leaves four audit rows, two under 8 and two under 5, so the history of
        // either number leads to the other.
        if (anterior != codigo) {
            auditar(codigo, u"Código anterior da Rota: "_s + QString::number(anterior));
            auditar(anterior, u"Alteração do Cadastro da Rota: "_s + FNome);
            auditar(anterior, u"Código da Rota alterado para "_s + QString::number(codigo));
        }
    }
    transacao.Commit();
    // Set after the commit, so a failed save leaves the object with its earlier numbers. With both
    // equal, the next save is a plain change.
    FCodigo = codigo;
    FCodigoAnterior = codigo;
    FCodigoTipoCaixa = pCodigoTipo;
    FCodigoMotorista = pCodigoMotorista;
    FCodigoCaminhao = pCodigoCaminhao;
    // These may belong to the earlier codes, so they are dropped and loaded again on request.
    // Pointers obtained from the getters before the save are no longer valid.
    FTipoCaixa.reset();
    FMotorista.reset();
    FCaminhao.reset();
}

void TRota::Excluir(int pCodigo, THistorico& pHistorico)
{
    TDmRota& dm = TDmRota::Modulo();
    try {
        TGravacaoCadastro::Excluir(
            dm.Conexao(), pCodigo, [&dm](int codigo) { return dm.Excluir(codigo); }, pHistorico,
            u"Exclusão do Cadastro da Rota"_s, u"Código da Rota não encontrado!"_s);
    } catch (const Exception& e) {
        const TRota rota;
        // Only a refusal for rows that refer to the route gets the links message; any other
        // failure reaches the user as it is.
        if (!TQuery::ViolacaoDeChaveEstrangeira(e))
            rota.LogExceptionSemPrefixo(e.Message());
        // Reached for a foreign-key refusal alone, because the call above raises for the other
        // failures.
        rota.LogExceptionSemPrefixo(
            u"Operação inválida!\rExistem vínculos que impedem a exclusão desta Rota."_s);
    }
}

// Places a client at a position, moves the later ones down and returns the position used. With A
// 1, B 2, C 3, putting D at 2 gives A 1, D 2, B 3, C 4; putting C at 1 gives C 1, A 2, B 3.
int TRota::InserirNaSequencia(QList<TClienteRota>& pLista, int pCodigo, const QString& pNome, int pOrdem)
{
    // The loop below places the client before the first one at or after the position, which needs
    // rising order. The stable sort keeps clients of equal order as they were.
    std::stable_sort(pLista.begin(), pLista.end(),
                     [](const TClienteRota& a, const TClienteRota& b) { return a.Ordem < b.Ordem; });
    // A position past the end is brought back: 9 in a list of three becomes 4.
    const int ordem = std::min(pOrdem, static_cast<int>(pLista.size()) + 1);
    TClienteRota cliente{pCodigo, pNome, ordem};
    // A client already listed is taken out first, so that it moves instead of appearing twice.
    for (qsizetype i = 0; i < pLista.size(); ++i)
        if (pLista.at(i).Codigo == pCodigo) {
            pLista.removeAt(i);
            break;
        }
    QList<TClienteRota> resultado;
    int proxima = ordem + 1;
    bool colocado = false;
    // Each client is copied, so its order can change without touching pLista. Those before the
    // position keep their order; the rest are numbered without gaps from the position plus one.
    for (TClienteRota outro : std::as_const(pLista)) {
        if (outro.Ordem >= ordem) {
            if (!colocado) {
                resultado.append(cliente);
                colocado = true;
            }
            outro.Ordem = proxima++;
        }
        resultado.append(outro);
    }
    // No client was at or after the position, or the list was empty, so the new one goes last.
    if (!colocado)
        resultado.append(cliente);
    pLista = resultado;
    return ordem;
}

void TRota::RemoverDaSequencia(QList<TClienteRota>& pLista, int pIndice)
{
    // An index outside the list changes nothing, not even the order of the rows.
    if (pIndice < 0 || pIndice >= pLista.size())
        return;
    std::stable_sort(pLista.begin(), pLista.end(),
                     [](const TClienteRota& a, const TClienteRota& b) { return a.Ordem < b.Ordem; });
    // The removal follows the sort, so pIndice counts in visiting order, not in the order the list
    // arrived in.
    pLista.removeAt(pIndice);
    // Numbers run from 1 again: taking the first out of 1, 2, 3 leaves 1, 2.
    for (qsizetype i = 0; i < pLista.size(); ++i)
        pLista[i].Ordem = static_cast<int>(i) + 1;
}

QList<TRota::TClienteRota> TRota::SequenciaDoPacote(const TDataPacket& pClientes)
{
    QList<TClienteRota> lista;
    for (int i = 0; i < pClientes.RecordCount(); ++i)
        lista.append({pClientes.AsInteger(i, u"cdCliente"_s), pClientes.AsString(i, u"nmCliente"_s),
                      pClientes.AsInteger(i, u"OrdemRota"_s)});
    // Clients with equal order stay as the packet had them, and their numbers are not changed
    // here.
    std::stable_sort(lista.begin(), lista.end(),
                     [](const TClienteRota& a, const TClienteRota& b) { return a.Ordem < b.Ordem; });
    return lista;
}

TDataPacket TRota::PacoteDaSequencia(const QList<TClienteRota>& pLista)
{
    // Holds the two columns that Salvar reads; the name serves the list alone and is left out.
    TDataPacket clientes({{u"cdCliente"_s, ftInteger}, {u"OrdemRota"_s, ftInteger}});
    for (const TClienteRota& c : pLista)
        clientes.AppendRow({c.Codigo, c.Ordem});
    return clientes;
}
