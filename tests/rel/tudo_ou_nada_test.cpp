// Every write operation of the system, one table: each case starts from the demo database (plus
// a few rows of its own where the demo lacks them), runs one operation through the business
// classes and is cut at each of its statements in turn, by a refused statement and by a lost
// connection. After every cut run the database reads exactly as before, the caller got an
// error, no transaction is left open and the next operation on the same connection works; the
// run that passes the last statement succeeds, with its audit rows (support/uTudoOuNada.h).
//
// A few operations do a second step after their commit (the hand-back of the order to the ERP,
// the expedition's audit row): a cut there keeps the first step and is reported as that step's
// failure, and the case checks just that before it starts again from a fresh database.
#include "db/uEsquema.h"
#include "frame/core/uException.h"
#include "frame/data/uDataPacket.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/data/uQuery.h"
#include "frame/uDmPrincipal.h"
#include "frame/uTHistorico.h"
#include "frame/uTParametro.h"
#include "frame/uTUsuario.h"
#include "frame/uTUsuarioPerfil.h"
#include "frame/uTUsuarioStatus.h"
#include "masterdata/uTCaminhao.h"
#include "masterdata/uTCliente.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTEnderecoTipo.h"
#include "masterdata/uTEstacao.h"
#include "masterdata/uTEnderecoLogistico.h"
#include "masterdata/uTEquiptoTransit.h"
#include "masterdata/uTFornecedor.h"
#include "masterdata/uTLote.h"
#include "masterdata/uTMotorista.h"
#include "masterdata/uTProduto.h"
#include "masterdata/uTProdutoEAN.h"
#include "masterdata/uTRota.h"
#include "masterdata/uTRuaPicking.h"
#include "masterdata/uTTransportadora.h"
#include "outbound/uTCaixa.h"
#include "outbound/uTCaixaMotivoRetirada.h"
#include "masterdata/uTCaixaTipo.h"
#include "outbound/uTCarga.h"
#include "outbound/uTErroExcecao.h"
#include "outbound/uTSaida.h"
#include "outbound/uTSaidaVolume.h"
#include "stock/uTDevolucaoMotivo.h"
#include "stock/uTEntrada.h"
#include "stock/uTEntradaTipo.h"
#include "stock/uTEntradaTipoConferencia.h"
#include "stock/uTEstoqueCrossDocking.h"
#include "stock/uTEstoqueEspera.h"
#include "stock/uTEstoqueExpedicao.h"
#include "stock/uTEstoqueProducao.h"
#include "stock/uTEstoqueReserva.h"
#include "stock/uTEstoqueSegregado.h"
#include "stock/uTEstoqueTipo.h"
#include "stock/uTMovimentacao.h"
#include "stock/uTReposicao.h"
#include "stock/uTSegregadoMotivo.h"
#include "support/uApoioCadastro.h"
#include "support/uBancoTeste.h"
#include "support/uRespostas.h"
#include "support/uTudoOuNada.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
using TTipo = TFalhaInjetada::TTipo;

// ---------------------------------------------------------------- reading the database

QVariant Valor(const QString& sql, const QVariantList& valores = {})
{
    // The cases are plain lambdas outside the fixture and cannot reach its Conexao(), so these
    // helpers go through the program's main connection.
    TQuery q(TdmPrincipal::Principal(), sql);
    return q.Valor(valores);
}

// NULL, and a value that is not a number, both read as 0. Checks that must tell NULL from 0 call
// Valor and test isNull, or put IS NULL in the SQL and count rows.
int Inteiro(const QString& sql, const QVariantList& valores = {})
{
    return Valor(sql, valores).toInt();
}

// Values are given in the order in which their markers appear in the statement. It opens no
// transaction and writes no audit row of its own, so a preparation made with it leaves the audit
// count to the operation.
void Executar(const QString& sql, const QVariantList& valores = {})
{
    TQuery q(TdmPrincipal::Principal(), sql);
    q.SetParams(valores);
    q.ExecSQL();
}

// The key of a demo address by its code.
int Endereco(const QString& codigo)
{
    // An unknown code gives 0. The checks use this both ways: above 0 means the address was
    // created, equal to 0 means it was deleted. In a preparation or an operation a mistyped code
    // therefore does not stop here but passes 0 on as the key.
    return Inteiro(u"SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = :n"_s, {codigo});
}

// Reads the stored row and not a loaded object, so the checks see what was committed. A volume
// that does not exist gives 0.
int StatusDoVolume(qint64 volume)
{
    return Inteiro(u"SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdVolume = :v"_s, {volume});
}

// Lot rows of the volume whose requested units are not its outbound reservation of that lot,
// kind and address, plus such reservations without their lot row.
int LotesSemReserva(qint64 volume)
{
    // The sum of two counts, 0 when lots and reservations agree in both directions. A lot row
    // asking 6 with 4 reserved counts 1; one asking 6 without a reservation is compared with 0 and
    // also counts 1; a reservation left over from a removed lot row is found by the second query.
    // Addresses go through COALESCE because NULL = NULL is not true in SQL, and stock without an
    // address would otherwise look unreserved.
    return Inteiro(
               u"SELECT COUNT(*) FROM tbSaidaVolumeLote l WHERE l.cdVolume = :v AND l.qtSolicitada <> "
               u"(SELECT COALESCE(SUM(r.qtReservada), 0) FROM tbEstoqueReserva r WHERE r.cdReservaMotivo = 1 "
               u"AND r.cdRegistro = l.cdVolume AND r.cdLote = l.cdLote AND r.cdEstoqueTipo = l.cdEstoqueTipo "
               u"AND COALESCE(r.cdEndereco, 0) = COALESCE(l.cdEndereco, 0))"_s,
               {volume}) +
           Inteiro(
               u"SELECT COUNT(*) FROM tbEstoqueReserva r WHERE r.cdReservaMotivo = 1 AND r.cdRegistro = :v "
               u"AND NOT EXISTS (SELECT 1 FROM tbSaidaVolumeLote l WHERE l.cdVolume = r.cdRegistro AND "
               u"l.cdLote = r.cdLote AND l.cdEstoqueTipo = r.cdEstoqueTipo AND COALESCE(l.cdEndereco, 0) = "
               u"COALESCE(r.cdEndereco, 0))"_s,
               {volume});
}

// 0 for an order that does not exist.
int StatusDaSaida(qint64 saida)
{
    return Inteiro(u"SELECT cdSaidaStatus FROM tbSaida WHERE cdSaida = :s"_s, {saida});
}

// Counts the audit rows of one function for one record. The cases' own audit number is measured
// over the whole run instead; this narrower count shows that the row belongs to the expected
// record.
int Historicos(int funcao, qint64 registro)
{
    return Inteiro(u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = :f AND cdRegistro = :r"_s,
                   {funcao, registro});
}

// Called inside the operations rather than once per case, so a run that was cut does not hand a
// used history object to the next one.
THistorico H(int funcao)
{
    return HistoricoDeTeste(funcao);
}

// ---------------------------------------------------------------- the cases

// For the operations a cut does not simply undo: a second step after the commit, or a step
// the operation survives by design.
struct TPassoPosterior
{
    // Whether the error is the second step's own report (the first step being kept); empty:
    // no such step.
    std::function<bool(const QString& erro)> Reconhecer;
    // Times each cut comes back: a step tried twice is cut on both tries.
    int Vezes = 1;
    // A cut the operation survives (a step tried again, a check it may skip): the run succeeds
    // with all its effects.
    bool Absorve = false;
};

// One row of the table of operations. SetUp runs Preparar after loading the demo, the proof then
// runs Operacao again and again with the cut moved one statement further, and Conferir runs on the
// database left by a run that went through, or by one that kept its first step.
struct TCaso
{
    // Lets the table leave out the second step. An empty pair of braces for Preparar or Conferir
    // gives an empty function, which the fixture tests before calling. MensagemPropria is not a
    // parameter: it is set on the element after it was added.
    TCaso(const char* nome, std::function<void()> preparar, std::function<void()> operacao, int historicos,
          std::function<void()> conferir, std::optional<TPassoPosterior> posterior = std::nullopt)
        : Nome(nome), Preparar(std::move(preparar)), Operacao(std::move(operacao)), Historicos(historicos),
          Conferir(std::move(conferir)), Posterior(std::move(posterior))
    {
    }
    // Becomes part of the test's name, so it must be unique in the table and hold letters, digits
    // and underscores, as GoogleTest requires.
    const char* Nome;
    // Rows of its own on top of the demo database, through SQL or the business classes.
    std::function<void()> Preparar;
    // The operation, from the start each time.
    std::function<void()> Operacao;
    // Audit rows (tbHistorico) the operation writes, 0 for the writes that keep none; below 0,
    // not counted.
    int Historicos = -1;
    // The operation's effects, after its successful run.
    std::function<void()> Conferir;
    // For the operations with a second step after the commit.
    std::optional<TPassoPosterior> Posterior;
    // The operation reports a lost connection in words of its own.
    bool MensagemPropria = false;
};

// Two telephones, so that saving a driver writes more than one detail row and a cut can fall
// between them.
TDataPacket TelefonesDoMotorista()
{
    TDataPacket p({{u"Telefone"_s, ftString, 15}, {u"Observacao"_s, ftString, 255}});
    p.AppendRow({u"(11) 91111-1111"_s, u"A"_s});
    p.AppendRow({u"(11) 92222-2222"_s, u"B"_s});
    return p;
}

// Each pair is a client and its place in the route's sequence.
TDataPacket ClientesDaRota(const QList<std::pair<int, int>>& linhas)
{
    TDataPacket p({{u"cdCliente"_s, ftInteger}, {u"OrdemRota"_s, ftInteger}});
    for (const auto& [cliente, ordem] : linhas)
        p.AppendRow({cliente, ordem});
    return p;
}

// The orders handed to a load, each with Ativo at 1. Order codes are 64-bit, hence ftLargeint.
TDataPacket Pedidos(const QList<qint64>& marcados)
{
    TDataPacket p({{u"Ativo"_s, ftInteger}, {u"cdSaida"_s, ftLargeint}});
    for (const qint64 c : marcados)
        p.AppendRow({1, c});
    return p;
}

// Builds a movement without saving it. Callers pass address 0 for the stock kinds that have none,
// such as the waiting area or the expedition, and give a reason only for a movement into
// segregation. User 1 and the two texts are fixed.
std::unique_ptr<TMovimentacao> Movimento(int tipo, int lote, int origem, int enderecoOrigem, int destino,
                                         int enderecoDestino, int quantidade, int motivo = 0)
{
    auto m = std::make_unique<TMovimentacao>();
    m->Tipo().setCodigo(tipo);
    m->setCodigoLote(lote);
    m->setCodigoUsuario(1);
    m->EstoqueOrigem().setCodigo(origem);
    m->setCodigoEnderecoOrigem(enderecoOrigem);
    m->EstoqueDestino().setCodigo(destino);
    m->setCodigoEnderecoDestino(enderecoDestino);
    m->setCodigoMotivo(motivo);
    m->setOrigem(u"origem"_s);
    m->setDestino(u"destino"_s);
    m->setQtdMovimentada(quantidade);
    return m;
}

// Loads the volume on each call, so a run that was cut cannot leave a changed status in an object
// that the next run would start from.
void AlterarVolume(qint64 volume, int status)
{
    auto v = TSaidaVolume::PegarVolume(QString::number(volume));
    THistorico h = H(30);
    v->AlterarStatus(status, h);
}

// A second volume for order 700003 (volume 4 at status 3 is the first), so that the order
// steps work on more than one volume.
void SegundoVolumeDaSaida700003()
{
    // Inserts nothing: it puts both volumes of the order, 4 and 5, at status 7, so that the
    // transit step finds them alike.
    Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 7 WHERE cdVolume IN (4, 5)"_s);
}

// Recognises the hand-back's failure by its wording, which ties these cases to that text: if the
// message is reworded, a run that kept its first step is no longer accepted.
bool ErroDeIntegracao(const QString& erro)
{
    return erro.contains(u"Erro: Integração com ERP."_s);
}

// The test parameters are indexes into this list. Its size is read when GoogleTest registers the
// tests, before a fixture has opened a database, so building the list must not run a query;
// whatever needs one stays inside the lambdas.
const std::vector<TCaso>& Casos()
{
    // Built on the first call and kept for the whole program, so the references and name pointers
    // handed out stay valid, and the registration and the test bodies see the same order.
    static const std::vector<TCaso> casos = [] {
        std::vector<TCaso> c;
        // ------------------------------------------------ users, profiles, parameters
        c.push_back(
            {"NewUser",
             {},
             [] {
                 // The new user gets one module and two functions of its own, so the save writes
                 // to more than the user's table and cuts fall between those writes.
                 TUsuario u;
                 u.setNome(u"Novo Usuário"_s);
                 u.setPerfil(std::make_unique<TUsuarioPerfil>(2, u"Operador"_s));
                 u.setStatus(std::make_unique<TUsuarioStatus>(1, u"Ativo"_s));
                 THistorico h = H(2);
                 u.Salvar(Direitos(u"cdModulo"_s, {2}), Direitos(u"cdFuncao"_s, {44, 64}), h);
             },
             1,
             [] {
                 // Exactly 1, after an operation that was started many times before: a cut run
                 // that left its user behind would make this 2 or more.
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbUsuario WHERE nmUsuario = 'Novo Usuário'"_s), 1);
             }});
        // Changes an existing user and its extras together. Of the functions 3, 44 and 64 passed
        // in two lists, one row must remain in tbUsuarioFuncao.
        c.push_back(
            {"ChangedUserWithExtras",
             {},
             [] {
                 const auto u = TUsuario::PegarUsuario(3);
                 u->setNome(u"Maria O. Lima"_s);
                 THistorico h = H(2);
                 u->Salvar(Direitos(u"cdModulo"_s, {3}, {2}), Direitos(u"cdFuncao"_s, {3}, {44, 64}), h);
             },
             1,
             [] { EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbUsuarioFuncao WHERE cdUsuario = 3"_s), 1); }});
        c.push_back(
            {"UserDelete",
             [] {
                 // A user made for the purpose, which no other row refers to. Written straight by
                 // SQL, it adds no audit row, so the one counted afterwards is the deletion's.
                 Executar(
                     u"INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) VALUES (9, 2, 'SEM USO', 'x', 1)"_s);
             },
             [] {
                 THistorico h = H(2);
                 TUsuario::Excluir(9, h);
             },
             1, [] { EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbUsuario WHERE cdUsuario = 9"_s), 0); }});
        c.push_back({"NewProfile",
                     {},
                     [] {
                         // Borrows the module and function lists of profile 2, so the new profile
                         // is saved with its detail rows in the same operation.
                         TUsuarioPerfil p(0, u"Conferente"_s);
                         p.setModulos(TUsuarioPerfil::ListarModulos(2));
                         p.setFuncoes(TUsuarioPerfil::ListarFuncoes(2));
                         THistorico h = H(1);
                         p.Salvar(h);
                     },
                     1,
                     [] {
                         EXPECT_EQ(
                             Inteiro(u"SELECT COUNT(*) FROM tbUsuarioPerfil WHERE nmPerfil = 'Conferente'"_s),
                             1);
                     }});
        c.push_back({"ChangedProfile",
                     {},
                     [] {
                         // The list is taken into a local packet, each row is switched on, and the
                         // packet is handed back with setFuncoes; without that last step the ticks
                         // would stay in the local packet.
                         const auto p = TUsuarioPerfil::PegarPerfil(2);
                         p->setNome(u"Operador Noturno"_s);
                         TDataPacket funcoes = p->Funcoes();
                         for (int i = 0; i < funcoes.RecordCount(); ++i)
                             funcoes.SetValue(i, funcoes.IndiceDoCampo(u"Ativo"_s), 1);
                         p->setFuncoes(funcoes);
                         THistorico h = H(1);
                         p->Salvar(h);
                     },
                     1,
                     {}});
        // Three parameters are set and three audit rows expected, so a save that recorded the
        // change of the whole list once would fail here.
        c.push_back({"Parameters",
                     {},
                     [] {
                         TDataPacket p = TParametro::AtualizarParametros();
                         TParametro::DefinirValor(p, u"entValidadeMinimaPadrao"_s, u"12"_s);
                         TParametro::DefinirValor(p, u"saiValidadeMinimaPadrao"_s, u"15"_s);
                         TParametro::DefinirValor(p, u"IdentCD"_s, u"CD-SUL"_s);
                         THistorico h = H(3);
                         TParametro::SalvarParametros(p, h);
                     },
                     3,
                     {}});
        c.push_back({"EmailRecipients",
                     [] {
                         // Two recipients already stored, so that the operation has one to remove
                         // and one to keep. New rows carry a null key.
                         TDataPacket inicial = TParametro::ListarDestinatarios();
                         inicial.AppendRow({QVariant(), u"a@zafo.com.br"_s});
                         inicial.AppendRow({QVariant(), u"b@zafo.com.br"_s});
                         TParametro::SalvarDestinatarios(inicial);
                     },
                     [] {
                         // One save has to drop the first recipient, keep the second and add a
                         // third. The list is read again on each run, so it starts from what the
                         // cut run before really left.
                         TDataPacket lista = TParametro::ListarDestinatarios();
                         lista.RemoveRow(0);
                         lista.AppendRow({QVariant(), u"c@zafo.com.br"_s});
                         TParametro::SalvarDestinatarios(lista);
                     },
                     0,
                     {}});
        // The expected audit count of 0 is checked, not ignored: a history row written for a
        // password change would fail the case. A negative number would switch the count off.
        c.push_back({"PasswordChange", {}, [] { TUsuario::AlterarSenha(3, u"nova123"_s); }, 0, {}});
        // ------------------------------------------------ addresses
        c.push_back({"AddressChange",
                     {},
                     [] {
                         auto e = TEndereco::PegarEndereco(Endereco(u"010100006"_s));
                         e->setVolume(4321);
                         THistorico h = H(63);
                         e->Salvar(h);
                     },
                     1,
                     [] {
                         // Read back by the address code, so the check does not depend on the key
                         // the demo gave it.
                         EXPECT_EQ(Inteiro(u"SELECT Volume FROM TbEndereco WHERE NmEndereco = '010100006'"_s),
                                   4321);
                     }});
        c.push_back({"NewAddress",
                     {},
                     [] {
                         // Code 0 marks the address as new.
                         TEndereco e(0, u"040100001"_s, 5000, false);
                         e.Setor().setCodigo(2);
                         THistorico h = H(63);
                         e.Salvar(h);
                     },
                     1,
                     [] { EXPECT_GT(Endereco(u"040100001"_s), 0); }});
        c.push_back({"AddressBlock",
                     {},
                     [] {
                         THistorico h = H(63);
                         TEndereco::BlockAddress(Endereco(u"010100006"_s), h);
                     },
                     1,
                     {}});
        c.push_back({"AddressDelete",
                     {},
                     [] {
                         // The address is looked up inside the operation, and once it is deleted
                         // the same lookup gives 0, which is what the check expects.
                         THistorico h = H(63);
                         TEndereco::Excluir(Endereco(u"030103001"_s), h);
                     },
                     1,
                     [] { EXPECT_EQ(Endereco(u"030103001"_s), 0); }});
        // Works on the address code instead of the key, and is expected to leave no audit row.
        c.push_back(
            {"AddressSectorMove",
             {},
             [] { TEndereco::UpdateSetor(u"010100006"_s, 3); },
             0,
             [] {
                 EXPECT_EQ(
                     Inteiro(u"SELECT CdEnderecoSetor FROM TbEndereco WHERE NmEndereco = '010100006'"_s), 3);
             }});
        c.push_back({"AddressCreationOne",
                     {},
                     [] { TEndereco::SalvarCreateEnd(u"040100002"_s, 3, 2); },
                     0,
                     [] { EXPECT_GT(Endereco(u"040100002"_s), 0); }});
        c.push_back({"AddressCreationList",
                     {},
                     [] {
                         // Two addresses in one call, the second with 0 for its number: a cut
                         // between them must take the first away again. The check looks at the
                         // second, which shows that the list was worked to its end.
                         TEndereco::SalvarCreateEnd({{u"040100001"_s, 1200}, {u"040100002"_s, 0}}, 3, 2);
                     },
                     0,
                     [] { EXPECT_GT(Endereco(u"040100002"_s), 0); }});
        c.push_back({"AddressRange",
                     {},
                     [] {
                         // The model gives the common data and has neither code nor name. The
                         // range from 040101001 to 040101003 makes three addresses with an audit
                         // row each, hence the 3, and a cut at the third must remove the first two
                         // as well.
                         TEndereco modelo(0, {}, 5000, false);
                         modelo.setRua(std::make_unique<TEnderecoRua>(3, u"RUA 03"_s));
                         modelo.Setor().setCodigo(2);
                         THistorico h = H(63);
                         modelo.SalvarFaixa(u"040101001"_s, u"040101003"_s, h);
                     },
                     3,
                     [] { EXPECT_GT(Endereco(u"040101003"_s), 0); }});
        // ------------------------------------------------ sectors, types, streets
        c.push_back({"SectorChange",
                     {},
                     [] {
                         auto s = TEnderecoSetor::PegarSetor(3);
                         s->setNome(u"PERFUMARIA E HIGIENE"_s);
                         THistorico h = H(5);
                         s->Salvar(h);
                     },
                     1,
                     {}});
        c.push_back({"NewSector",
                     {},
                     [] {
                         // Takes an existing sector and sets its code to 0, which turns the save
                         // into an insert while the fields not named here keep valid values. The
                         // new address type, carrier, driver and truck below are made the same
                         // way.
                         auto s = TEnderecoSetor::PegarSetor(3);
                         s->setCodigo(0);
                         s->setNome(u"NOVO SETOR"_s);
                         THistorico h = H(5);
                         s->Salvar(h);
                     },
                     1,
                     {}});
        // The sector to delete is placed in the table Tipo, under the code that is then passed to
        // Excluir. Nothing refers to it, so the deletion is not refused for being in use.
        c.push_back(
            {"SectorDelete",
             [] { Executar(u"INSERT INTO Tipo (Cod_Tipo, Descricao, Tipo_Rep) VALUES (9, 'VAZIO', 'N')"_s); },
             [] {
                 THistorico h = H(5);
                 TEnderecoSetor::Excluir(9, h);
             },
             1,
             {}});
        c.push_back({"AddressTypeChange",
                     {},
                     [] {
                         auto t = TEnderecoTipo::PegarEnderecoTipo(2);
                         t->setNome(u"Palete"_s);
                         THistorico h = H(4);
                         t->Salvar(h);
                     },
                     1,
                     {}});
        c.push_back({"NewAddressType",
                     {},
                     [] {
                         auto t = TEnderecoTipo::PegarEnderecoTipo(2);
                         t->setCodigo(0);
                         t->setNome(u"Flow Rack"_s);
                         THistorico h = H(4);
                         t->Salvar(h);
                     },
                     1,
                     {}});
        c.push_back(
            {"AddressTypeDelete",
             [] {
                 // An address type of its own, because one that the demo's addresses use would not
                 // be a plain deletion.
                 Executar(
                     u"INSERT INTO TbEnderecoTipo (CdEnderecoTipo, NmEnderecoTipo, VolumePadrao, Mascara) VALUES (7, 'SEM USO', 1000, '99.99.99.999;0;_')"_s);
             },
             [] {
                 THistorico h = H(4);
                 TEnderecoTipo::Excluir(7, h);
             },
             1,
             {}});
        c.push_back({"NewStreet",
                     {},
                     [] {
                         TRuaPicking r(0, u"RUA NOVA"_s);
                         THistorico h = H(6);
                         r.Salvar(h);
                     },
                     1,
                     {}});
        c.push_back({"StreetChange",
                     {},
                     [] {
                         auto r = TRuaPicking::PegarRuaPicking(3);
                         r->setDescricao(u"RUA 03 - PULMÃO ALTO"_s);
                         THistorico h = H(6);
                         r->Salvar(h);
                     },
                     1,
                     {}});
        c.push_back(
            {"StreetDelete",
             [] {
                 // A street without addresses, for the deletion to succeed in the uncut run.
                 Executar(u"INSERT INTO TbEnderecoRua (CdEnderecoRua, NmEnderecoRua) VALUES (8, 'RUA 08')"_s);
             },
             [] {
                 THistorico h = H(6);
                 TRuaPicking::Excluir(8, h);
             },
             1,
             {}});
        c.push_back(
            {"StreetRangeLink",
             {},
             [] {
                 // This call answers with a list of texts, where the single text "Ok" means
                 // success. The proof recognises failure by an exception, so a different answer is
                 // raised as one; returned silently, it would be reported as a success in spite of
                 // the cut.
                 const QStringList r =
                     TRuaPicking::ListarEnderecoAVincular(u"10100001"_s, u"10100003"_s, u"3"_s, true);
                 if (r != QStringList{u"Ok"_s})
                     throw Exception(r.join(u' '));
             },
             0,
             [] {
                 // The range is given without the leading zero, 10100001 to 10100003, and the
                 // check reads its middle address as 010100002. Both address tables must carry the
                 // street, so a cut between the two updates may not leave them apart.
                 EXPECT_EQ(Inteiro(u"SELECT CdEnderecoRua FROM TbEndereco WHERE NmEndereco = '010100002'"_s),
                           3);
                 EXPECT_EQ(Inteiro(u"SELECT Rua FROM Endereco WHERE localizacao = '010100002'"_s), 3);
             }});
        c.push_back(
            {"StreetPrefixMap",
             {},
             [] {
                 // Two mappings to store and one prefix in a second list, all in one call, so that
                 // several statements stand or fall together.
                 TRuaPicking::SalvarEstacoes({{u"0101"_s, u"0012"_s}, {u"0301"_s, u"3"_s}}, {u"0201"_s});
             },
             0,
             {}});
        // ------------------------------------------------ products, bar codes, lots
        c.push_back({"ProductSaveLinkingPicking", [] {},
                     [] {
                         // Product and address are loaded inside the operation, so these reads too
                         // take place while the cut is set.
                         auto p = TProduto::PegarProduto(u"100009"_s);
                         p->setEstoqueMaximo(48);
                         p->setEndereco(TEndereco::PegarEndereco(Endereco(u"010100006"_s)));
                         THistorico h = H(9);
                         p->Salvar(h);
                     },
                     1,
                     [] {
                         // Compares with the key looked up at this moment, as the demo's address
                         // keys are not fixed in this test.
                         EXPECT_EQ(Inteiro(u"SELECT cdEndereco FROM tbProduto WHERE cdProduto = 100009"_s),
                                   Endereco(u"010100006"_s));
                     }});
        c.push_back({"ProductPickingUnlink",
                     {},
                     [] { TProduto::DesvincularPicking(100004); },
                     0,
                     [] {
                         // Asks for NULL itself: through Inteiro an address of 0 would pass as
                         // unlinked.
                         EXPECT_TRUE(
                             Valor(u"SELECT cdEndereco FROM tbProduto WHERE cdProduto = 100004"_s).isNull());
                     }});
        // Two products in one call and two audit rows: a cut at the second product must also bring
        // back the first one's link.
        c.push_back({"PickingUnlinkOfAnalysis",
                     {},
                     [] {
                         THistorico h = H(86);
                         TEndereco::DesvincularPickings({100004, 100010}, 1, h);
                     },
                     2,
                     {}});
        c.push_back(
            {"NewMainBarCode",
             {},
             [] {
                 TProdutoEAN e;
                 e.setCodigoProduto(100001);
                 e.setEAN(u"7896004700991"_s);
                 e.setPrincipal(true);
                 e.setQuantidade(1);
                 e.Salvar();
             },
             0,
             [] {
                 // Looks for the product's main bar code and expects the new one, so adding the
                 // row without making it the main code is not enough.
                 EXPECT_EQ(
                     Valor(u"SELECT nmEAN FROM tbProdutoEAN WHERE cdProduto = 100001 AND Principal = 1"_s)
                         .toString(),
                     u"7896004700991"_s);
             }});
        c.push_back({"BarCodeChange",
                     {},
                     [] {
                         // A code other than 0 makes this the change of bar code 2 and not an
                         // insert; making it the main one touches the product's other codes in the
                         // same save.
                         TProdutoEAN e;
                         e.setCodigo(2);
                         e.setCodigoProduto(100001);
                         e.setEAN(u"17896004700011"_s);
                         e.setPrincipal(true);
                         e.setQuantidade(50);
                         e.Salvar();
                     },
                     0,
                     {}});
        c.push_back({"BarCodeDelete", {}, [] { TProdutoEAN::Excluir(2); }, 0, {}});
        c.push_back({"LotRename",
                     {},
                     [] {
                         // The old name must be copied before setLote replaces it; in the other
                         // order both fields would hold the new name and the old one would be
                         // lost.
                         auto lote = TLote::PegarLote(2);
                         lote->setLoteAntigo(lote->Lote());
                         lote->setLote(u"DP2302B"_s);
                         lote->setUsuario(u"Maria Oliveira"_s);
                         lote->Alterar();
                     },
                     0,
                     {}});
        c.push_back({"NewLot",
                     {},
                     [] {
                         // No code is set, so the lot is saved as a new one of product 100002.
                         TLote lote;
                         lote.setCodigoProduto(100002);
                         lote.setLote(u"PC9999"_s);
                         lote.setDataFabricacao(QDate(2024, 6, 1).startOfDay());
                         lote.setDataVencimento(QDate(2034, 6, 1).startOfDay());
                         lote.Salvar();
                     },
                     0,
                     {}});
        c.push_back({"LotCorrection",
                     {},
                     [] {
                         // Two updates in one correction. A cut at the second must give lot 1 its
                         // old name back.
                         TLote::SalvarCorrecao({u"UPDATE tbLote SET nmLote = 'DP2301A' WHERE CdLote = 1;"_s,
                                                u"UPDATE tbLote SET nmLote = 'DP2302A' WHERE CdLote = 2;"_s});
                     },
                     0,
                     {}});
        // Acts on the case added last, so it has to follow that push_back directly; a case put in
        // between would receive the flag instead. With it set, the proof still demands an error
        // but not the usual lost-connection text.
        c.back().MensagemPropria = true;
        // ------------------------------------------------ clients and suppliers
        c.push_back({"ClientRoute",
                     {},
                     [] {
                         // The route is loaded and handed to the client, and a single audit row
                         // covers the change.
                         auto cliente = TCliente::PegarCliente(7);
                         cliente->setRota(TRota::PegarRota(2));
                         THistorico h = H(71);
                         cliente->Salvar(h);
                     },
                     1,
                     {}});
        c.push_back({"SupplierShelfLifeCascade",
                     {},
                     [] {
                         // No check of its own: that the cascade is undone is proved by comparing
                         // the database before and after each cut, which covers the rows beyond
                         // the supplier's too.
                         auto f = TFornecedor::PegarFornecedor(1);
                         f->setValidadeMinima(9);
                         THistorico h = H(8);
                         f->Salvar(h);
                     },
                     1,
                     {}});
        // ------------------------------------------------ segregated stock
        c.push_back({"SegregationFromAnAddress",
                     {},
                     [] {
                         TEstoqueSegregado::SalvarMovimentacao(0, Endereco(u"010100001"_s), 1001, 1, 4,
                                                               u"JOAO"_s);
                     },
                     0,
                     {}});
        c.push_back({"SegregatedWriteOff",
                     [] { TEstoqueSegregado::Salvar(14, 1001, 0); },
                     [] {
                         // The write-off reports refusal through its result. Raised as an
                         // exception, a false counts as the failure it is; ignored, a cut would
                         // look like a success.
                         if (!TEstoqueSegregado::PostBaixa(1001, 100002, u"PC1201"_s, 2, u"NF1"_s, u"JOAO"_s))
                             throw Exception(u"baixa recusada"_s);
                     },
                     0,
                     {}});
        // ------------------------------------------------ transport
        c.push_back({"CarrierChange",
                     {},
                     [] {
                         auto t = TTransportadora::PegarTransportadora(2);
                         t->setNome(u"RÁPIDO SUL"_s);
                         THistorico h = H(18);
                         t->Salvar(h);
                     },
                     1,
                     {}});
        c.push_back({"NewCarrier",
                     {},
                     [] {
                         auto t = TTransportadora::PegarTransportadora(2);
                         t->setCodigo(0);
                         t->setNome(u"NOVA TRANSPORTADORA"_s);
                         THistorico h = H(18);
                         t->Salvar(h);
                     },
                     1,
                     {}});
        c.push_back(
            {"CarrierDelete",
             [] {
                 // A carrier without drivers, trucks or routes, so that nothing stands in the way
                 // of its deletion.
                 Executar(
                     u"INSERT INTO tbTransportadora (cdTransportadora, nmTransportadora, cdTransportadoraStatus) VALUES (9, 'SEM USO', 1)"_s);
             },
             [] {
                 THistorico h = H(18);
                 TTransportadora::Excluir(9, h);
             },
             1,
             {}});
        c.push_back({"DriverWithTelephones",
                     {},
                     [] {
                         // The driver's name and the list of telephones are saved by one call, and
                         // a cut among the telephones must undo the name as well.
                         auto m = TMotorista::PegarMotorista(1);
                         m->setNome(u"JOÃO DA SILVA FILHO"_s);
                         THistorico h = H(19);
                         m->Salvar(TelefonesDoMotorista(), h);
                     },
                     1,
                     {}});
        c.push_back({"NewDriver",
                     {},
                     [] {
                         auto m = TMotorista::PegarMotorista(2);
                         m->setCodigo(0);
                         m->setNome(u"NOVO MOTORISTA"_s);
                         // The copy would otherwise carry the CPF of driver 2.
                         m->setCPF(u"246.813.579-28"_s);
                         THistorico h = H(19);
                         m->Salvar(TelefonesDoMotorista(), h);
                     },
                     1,
                     {}});
        c.push_back(
            {"DriverDelete",
             [] {
                 // A driver whom no route or load of the demo refers to.
                 Executar(
                     u"INSERT INTO tbTransportadoraMotorista (cdMotorista, nmMotorista, CPF, cdMotoristaStatus, cdTransportadora) VALUES (9, 'SEM USO', '000.000.000-00', 1, 1)"_s);
             },
             [] {
                 THistorico h = H(19);
                 TMotorista::Excluir(9, h);
             },
             1,
             {}});
        c.push_back({"TruckChange",
                     {},
                     [] {
                         auto t = TCaminhao::PegarCaminhao(2);
                         t->setNome(u"IVECO DAILY"_s);
                         THistorico h = H(20);
                         t->Salvar(h);
                     },
                     1,
                     {}});
        c.push_back({"NewTruck",
                     {},
                     [] {
                         auto t = TCaminhao::PegarCaminhao(2);
                         t->setCodigo(0);
                         t->setNome(u"NOVO CAMINHÃO"_s);
                         // Replaces the plate copied from truck 2, for the same reason as the new
                         // driver's CPF.
                         t->setPlaca(u"XYZ-9A99"_s);
                         THistorico h = H(20);
                         t->Salvar(h);
                     },
                     1,
                     {}});
        c.push_back(
            {"TruckDelete",
             [] {
                 // Fills the truck's measures with 1, as the deletion needs no more than an
                 // existing row that is not in use.
                 Executar(
                     u"INSERT INTO tbTransportadoraCaminhao (cdCaminhao, nmCaminhao, Placa, Altura, Largura, Comprimento, Volume, Aproveitamento, Capacidade, cdCaminhaoStatus, cdTransportadora) VALUES (9, 'SEM USO', 'AAA-0000', 1, 1, 1, 1, 100, 1, 1, 1)"_s);
             },
             [] {
                 THistorico h = H(20);
                 TCaminhao::Excluir(9, h);
             },
             1,
             {}});
        c.push_back({"RouteWithClients",
                     {},
                     [] {
                         // The route's data and four clients with their sequence are saved
                         // together. Client 7 is the one checked: it must end on route 2.
                         auto r = TRota::PegarRota(2);
                         r->setNome(u"ROTA ZONA SUL 2"_s);
                         THistorico h = H(28);
                         r->Salvar(1, 2, 2, ClientesDaRota({{6, 1}, {5, 2}, {4, 3}, {7, 4}}), h);
                     },
                     1,
                     [] { EXPECT_EQ(Inteiro(u"SELECT cdRota FROM tbCliente WHERE cdCliente = 7"_s), 2); }});
        c.push_back({"NewRoute",
                     {},
                     [] {
                         // A route built from nothing: code and clients are new, so the clients
                         // can be linked only once the route has its own code, and a cut after
                         // that must remove the route too.
                         TRota r;
                         r.setNome(u"ROTA NOVA"_s);
                         r.setStatus(std::make_unique<TRotaStatus>(1, QString()));
                         THistorico h = H(28);
                         r.Salvar(1, 1, 1, ClientesDaRota({{7, 1}, {8, 2}}), h);
                     },
                     1,
                     {}});
        c.push_back({"RouteDelete",
                     {},
                     [] {
                         // Here a route of the demo is deleted, not one made for the case, so
                         // whatever hangs on it has to come back after a cut.
                         THistorico h = H(28);
                         TRota::Excluir(3, h);
                     },
                     1,
                     {}});
        // ------------------------------------------------ receipt types and reasons
        c.push_back({"NewReceiptType",
                     {},
                     [] {
                         // The receipt type needs a stock kind and a check type to be saved; the
                         // check type's name is left empty because its code is what is chosen.
                         TEntradaTipo t;
                         t.setNome(u"Bonificação"_s);
                         t.Estoque().setCodigo(1);
                         t.setTipoConferencia(std::make_unique<TEntradaTipoConferencia>(1, QString()));
                         THistorico h = H(10);
                         t.Salvar(h);
                     },
                     1,
                     {}});
        c.push_back({"ReceiptTypeDelete",
                     {},
                     [] {
                         THistorico h = H(10);
                         TEntradaTipo::Excluir(1001, h);
                     },
                     1,
                     {}});
        c.push_back({"NewSegregationReason",
                     {},
                     [] {
                         TSegregadoMotivo m(0, u"NOVO"_s);
                         THistorico h = H(10);
                         m.Salvar(h);
                     },
                     1,
                     {}});
        c.push_back({"SegregationReasonDelete",
                     {},
                     [] {
                         THistorico h = H(10);
                         TSegregadoMotivo::Excluir(1002, h);
                     },
                     1,
                     {}});
        c.push_back({"NewReturnReason",
                     {},
                     [] {
                         TDevolucaoMotivo m(0, u"NOVO"_s);
                         THistorico h = H(10);
                         m.Salvar(h);
                     },
                     1,
                     {}});
        c.push_back({"ReturnReasonDelete",
                     {},
                     [] {
                         THistorico h = H(10);
                         TDevolucaoMotivo::Excluir(1001, h);
                     },
                     1,
                     {}});
        // ------------------------------------------------ picking-error exceptions
        c.push_back({"NewPickingErrorException",
                     {},
                     [] {
                         TErroExcecao e;
                         // Both ends are counted from today, from tomorrow at 15:20 to the third
                         // day at 08:00, so the period lies ahead on whatever day the test runs.
                         e.setDataInicial(QDateTime(QDate::currentDate().addDays(1), QTime(15, 20)));
                         e.setDataFinal(QDateTime(QDate::currentDate().addDays(3), QTime(8, 0)));
                         e.setMotivo(u"Nova"_s);
                         THistorico h = H(44);
                         e.Salvar(100005, h);
                     },
                     1,
                     {}});
        c.push_back({"PickingErrorExceptionDelete",
                     {},
                     [] {
                         THistorico h = H(44);
                         TErroExcecao::Excluir(1, h);
                     },
                     1,
                     {}});
        // ------------------------------------------------ boxes
        c.push_back({"NewBoxType",
                     {},
                     [] {
                         // Sets name, use percentage and status; the measures keep the values a
                         // new object starts with.
                         TCaixaTipo tipo;
                         tipo.setNome(u"CAIXA"_s);
                         tipo.setAproveitamento(100);
                         tipo.setStatus(std::make_unique<TCaixaTipoStatus>(1, u"Ativo"_s));
                         THistorico h = H(23);
                         tipo.Salvar(h);
                     },
                     1,
                     {}});
        c.push_back({"BoxTypeDelete",
                     {},
                     [] {
                         THistorico h = H(23);
                         TCaixaTipo::Excluir(3, h);
                     },
                     1,
                     {}});
        c.push_back({"NewBoxReason",
                     {},
                     [] {
                         TCaixaMotivoRetirada motivo(0, u"CAIXA SUJA"_s);
                         THistorico h = H(24);
                         motivo.Salvar(h);
                     },
                     1,
                     {}});
        c.push_back(
            {"BoxReasonDelete",
             [] {
                 // A reason that no withdrawn box carries.
                 Executar(
                     u"INSERT INTO tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) VALUES (9, 'SEM USO')"_s);
             },
             [] {
                 THistorico h = H(24);
                 TCaixaMotivoRetirada::Excluir(9, h);
             },
             1,
             {}});
        // ------------------------------------------------ movements and reservations
        c.push_back({"MovementBetweenAddresses",
                     {},
                     [] {
                         // Address to address: units leave one place and arrive at another in one
                         // operation. A cut between the two would lose or double 20 units, which
                         // the comparison of the whole database would show.
                         Movimento(2, 1, CodigoDe(TipoEstoque::Endereco), Endereco(u"030101001"_s),
                                   CodigoDe(TipoEstoque::Endereco), Endereco(u"010100001"_s), 20)
                             ->Salvar();
                     },
                     0,
                     {}});
        c.push_back({"MovementIntoTheWaitingArea",
                     {},
                     [] {
                         // From outside into the waiting area: neither side has an address, so
                         // both are 0. Zero audit rows are expected in tbHistorico from the
                         // movement cases.
                         Movimento(1, 14, CodigoDe(TipoEstoque::Fora), 0, CodigoDe(TipoEstoque::Espera), 0,
                                   12)
                             ->Salvar();
                     },
                     0,
                     {}});
        c.push_back({"MovementOutOfTheExpedition",
                     {},
                     [] {
                         // The opposite direction: the destination is outside, so the units leave
                         // the stock.
                         Movimento(3, 1, CodigoDe(TipoEstoque::Expedicao), 0, CodigoDe(TipoEstoque::Fora), 0,
                                   5)
                             ->Salvar();
                     },
                     0,
                     {}});
        c.push_back({"MovementIntoCrossDocking",
                     {},
                     [] {
                         Movimento(1, 14, CodigoDe(TipoEstoque::Fora), 0, CodigoDe(TipoEstoque::CrossDocking),
                                   0, 6)
                             ->Salvar();
                     },
                     0,
                     {}});
        c.push_back({"MovementFromTheWaitingAreaToTheExpedition",
                     {},
                     [] {
                         // Both sides are stock areas without addresses, which takes other tables
                         // than the movement between two addresses.
                         Movimento(2, 14, CodigoDe(TipoEstoque::Espera), 0, CodigoDe(TipoEstoque::Expedicao),
                                   0, 3)
                             ->Salvar();
                     },
                     0,
                     {}});
        c.push_back({"MovementIntoSegregation",
                     {},
                     [] {
                         // The one movement here with a reason, 1001, as its destination is
                         // segregated stock.
                         Movimento(3, 14, CodigoDe(TipoEstoque::Espera), 0, CodigoDe(TipoEstoque::Segregado),
                                   0, 2, 1001)
                             ->Salvar();
                     },
                     0,
                     {}});
        c.push_back({"ReservationOfALot",
                     {},
                     [] { TEstoqueReserva::InserirReservaLote(1, 4, Endereco(u"030101002"_s), 3, 9, 1, 6); },
                     0,
                     {}});
        // The reservation reports the loss of the connection in its own text, so the usual message
        // is not demanded; that the database is unchanged still is.
        c.back().MensagemPropria = true;
        // The reservation cases that follow work on volume 4 as the demo leaves it. They have no
        // check of their own, because what they prove is the return to the state before each cut.
        c.push_back({"ReservationsOfAVolume", {}, [] { TEstoqueReserva::InserirVolume(4); }, 0, {}});
        c.push_back(
            {"ReservationsOfACheckedVolume", {}, [] { TEstoqueReserva::InserirVolumeConferido(4); }, 0, {}});
        c.push_back(
            {"ReservationsToTheExpedition", {}, [] { TEstoqueReserva::MoverVolumeParaExpedicao(4); }, 0, {}});
        c.push_back({"ReservationsOfAVolumeDeleted", {}, [] { TEstoqueReserva::ExcluirVolume(4); }, 0, {}});
        c.push_back(
            {"ReservationsOfAnOrderDeleted", {}, [] { TEstoqueReserva::ExcluirSaida(700010); }, 0, {}});
        // Reservations are used up by lot, quantity and address, without naming a volume.
        c.push_back({"ReservationConsumedByPicking",
                     {},
                     [] { TEstoqueReserva::MoveByPicking(1, 20, Endereco(u"030101001"_s)); },
                     0,
                     {}});
        // The five stock areas are each written directly, without a movement around them, so their
        // own saving is shown to be whole. Cross-docking and expedition are tried with a negative
        // quantity.
        c.push_back({"StockAreaWaiting", {}, [] { TEstoqueEspera::Salvar(7, 4); }, 0, {}});
        c.push_back({"StockAreaAddress",
                     {},
                     [] { TEstoqueProducao::Salvar(Endereco(u"010100006"_s), 1, 5); },
                     0,
                     {}});
        c.push_back({"StockAreaCrossDocking", {}, [] { TEstoqueCrossDocking::Salvar(3, -8); }, 0, {}});
        c.push_back({"StockAreaSegregated", {}, [] { TEstoqueSegregado::Salvar(14, 1001, 3); }, 0, {}});
        c.push_back({"StockAreaExpedition", {}, [] { TEstoqueExpedicao::Salvar(3, -4); }, 0, {}});
        // ------------------------------------------------ volumes
        c.push_back(
            {"VolumeCreation",
             {},
             [] { TSaidaVolume::CriarVolume(700005, 2); },
             0,
             [] { EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolume WHERE cdSaida = 700005"_s), 1); }});
        c.push_back(
            {"VolumeLotReservation", {}, [] { TSaidaVolume::PegarVolume(u"11"_s)->ReservarLotes(); }, 0, {}});
        c.push_back({"VolumeStartOfSeparation",
                     {},
                     [] {
                         // The two flags ask for the reservation and tell that the collector is
                         // starting. This case and the two after it use reserve without collector,
                         // neither, and both.
                         THistorico h = H(30);
                         TSaidaVolume::PegarVolume(u"11"_s)->RegistrarInicializado(h, true, false);
                     },
                     1,
                     [] {
                         // The status alone would not do: with the reservation asked for, the lot
                         // rows and the reservations must also agree.
                         EXPECT_EQ(StatusDoVolume(11), CodigoDe(StatusVolume::EmSeparacao));
                         EXPECT_EQ(LotesSemReserva(11), 0);
                     }});
        // The start alone (its status checked on the held row) and the collector's start of a
        // volume only processed.
        c.push_back({"VolumeStartOfSeparationWithoutReservation",
                     {},
                     [] {
                         // Without the reservation flag the lots are left as they are, so only the
                         // status is checked.
                         THistorico h = H(30);
                         TSaidaVolume::PegarVolume(u"11"_s)->RegistrarInicializado(h, false, false);
                     },
                     1,
                     [] { EXPECT_EQ(StatusDoVolume(11), CodigoDe(StatusVolume::EmSeparacao)); }});
        // Puts the volume back at status 1, from which this start is made with the collector's
        // flag set.
        c.push_back({"VolumeStartOfSeparationByTheCollector",
                     [] { Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 1 WHERE cdVolume = 11"_s); },
                     [] {
                         THistorico h = H(30);
                         TSaidaVolume::PegarVolume(u"11"_s)->RegistrarInicializado(h, true, true);
                     },
                     1,
                     [] {
                         EXPECT_EQ(StatusDoVolume(11), CodigoDe(StatusVolume::EmSeparacao));
                         EXPECT_EQ(LotesSemReserva(11), 0);
                     }});
        // One case per status, all on volume 4. It stands at 3, so status 3 sets the status it
        // already has, and one audit row is expected there too.
        for (const int status : {1, 2, 3, 4, 5, 6, 9, 10}) {
            // Indexed by the status code. Places 0, 7 and 8 are blank because the loop leaves
            // those out; adding one to the loop without a name here would leave its tests with the
            // bare suffix for a name. The literals outlive the list, so keeping the pointers is
            // fine.
            static const char* const nomes[] = {"",
                                                "VolumeStatusProcessed",
                                                "VolumeStatusPrinted",
                                                "VolumeStatusInSeparation",
                                                "VolumeStatusSeparated",
                                                "VolumeStatusInConference",
                                                "VolumeStatusChecked",
                                                "",
                                                "",
                                                "VolumeStatusInStore",
                                                "VolumeStatusDelivered"};
            // The status is captured by value: the lambdas run long after the loop variable is
            // gone.
            c.push_back({nomes[status],
                         {},
                         [status] { AlterarVolume(4, status); },
                         1,
                         [status] { EXPECT_EQ(StatusDoVolume(4), status); }});
        }
        c.push_back({"VolumeLoading",
                     {},
                     [] {
                         // Loading has its own operation instead of the plain status change, which
                         // is why 8 is missing from the loop above.
                         THistorico h = H(30);
                         TSaidaVolume::PegarVolume(u"9"_s)->RegistrarCarregamento(h);
                     },
                     1,
                     [] { EXPECT_EQ(StatusDoVolume(9), CodigoDe(StatusVolume::Carregado)); }});
        c.push_back({"VolumeTransit",
                     {},
                     [] {
                         // The second step is given with an empty recogniser and Absorve set. A
                         // cut may thus be survived with the full effect, but a run that reports
                         // an error must have changed nothing, because there is no error under
                         // which a kept first step would be accepted.
                         THistorico h = H(30);
                         TSaidaVolume::PegarVolume(u"7210031"_s)->RegistrarEmTransito(h);
                     },
                     1,
                     [] { EXPECT_EQ(StatusDoVolume(7210031), CodigoDe(StatusVolume::EmTransito)); },
                     TPassoPosterior{{}, 1, true}});
        c.push_back({"VolumeDelivery",
                     {},
                     [] {
                         THistorico h = H(30);
                         TSaidaVolume::PegarVolume(u"7210031"_s)->RegistrarEntrega(h);
                     },
                     1,
                     [] { EXPECT_EQ(StatusDoVolume(7210031), CodigoDe(StatusVolume::Entregue)); }});
        c.push_back({"VolumeCancellation",
                     {},
                     [] {
                         // The flag asks for the check and the hand-back to the ERP. A kept
                         // cancellation is accepted only with the integration's error; with
                         // another error the database must read as before.
                         auto v = TSaidaVolume::PegarVolume(u"12"_s);
                         THistorico h = H(30);
                         v->RegistrarCancelamento(h, true);
                     },
                     1,
                     [] { EXPECT_EQ(StatusDoVolume(12), CodigoDe(StatusVolume::Cancelado)); },
                     TPassoPosterior{ErroDeIntegracao}});
        c.push_back({"VolumeCancellationFromTheExpedition",
                     {},
                     [] {
                         // Its order is in expedition, so handed back already: the cancellation
                         // of a load's volume, without the check and the hand-back.
                         auto v = TSaidaVolume::PegarVolume(u"10"_s);
                         // Here no second step is declared, so the plain proof applies and each
                         // cut must undo the cancellation entirely.
                         THistorico h = H(30);
                         v->RegistrarCancelamento(h, false);
                     },
                     1,
                     [] { EXPECT_EQ(StatusDoVolume(10), CodigoDe(StatusVolume::Cancelado)); }});
        c.push_back({"VolumeExpedition",
                     {},
                     [] {
                         // The cut comes back twice, because this operation tries again after a
                         // failure: a single cut would be swallowed by the second try and the
                         // final error would not be seen.
                         auto v = TSaidaVolume::PegarVolume(u"5"_s);
                         THistorico h = H(30);
                         v->RegistrarEmExpedicao(h);
                     },
                     1,
                     [] {
                         // The audit row is counted for this volume, so that a repeated try which
                         // wrote it twice is noticed.
                         EXPECT_EQ(StatusDoVolume(5), CodigoDe(StatusVolume::EmExpedicao));
                         EXPECT_EQ(Historicos(30, 5), 1);
                     },
                     TPassoPosterior{[](const QString& erro) {
                                         // Two steps can fail after the commit here, the hand-back
                                         // and the audit row, and each has its own opening text.
                                         // An error that is neither may not leave the volume
                                         // changed.
                                         return ErroDeIntegracao(erro) ||
                                                erro.startsWith(u"Erro: Histórico do volume."_s);
                                     },
                                     2, true}});
        // ------------------------------------------------ extra volumes and the cross-docking count
        // Volume 4 (order 700003, in separation) counted 4 of the 10 units of lot 1 it checks.
        for (const int status : {CodigoDe(StatusVolume::Separado), CodigoDe(StatusVolume::EmSeparacao)}) {
            // The status asked for the extra volume picks the case's name: separated for the
            // shortfall, in separation for the rest. The rest of the case is shared.
            c.push_back({status == CodigoDe(StatusVolume::Separado) ? "VolumeExtraFromTheShortfall"
                                                                    : "VolumeExtraFromTheRest",
                         {},
                         [status] {
                             THistorico h = H(30);
                             TSaidaVolume::PegarVolume(u"4"_s)->CriarVolumeExtra(h, status);
                         },
                         1,
                         [status] {
                             // The newest volume of the order is the one just made, as volume
                             // numbers grow. Volume numbers are 64-bit, hence toLongLong instead
                             // of Inteiro.
                             const qint64 novo =
                                 Valor(u"SELECT MAX(cdVolume) FROM tbSaidaVolume WHERE cdSaida = 700003"_s)
                                     .toLongLong();
                             EXPECT_EQ(StatusDoVolume(novo), status);
                             // 10 units under check less 4 counted leave 6 for the extra volume.
                             EXPECT_EQ(Inteiro(u"SELECT SUM(qtSolicitada) FROM tbSaidaVolumeProduto WHERE "
                                               u"cdVolume = :v AND cdProduto = 100001"_s,
                                               {novo}),
                                       6);
                             // Checked on both volumes, since the 6 units have to leave the
                             // reservation of the first and appear in that of the second: moving
                             // one side alone makes one of these counts differ from 0.
                             EXPECT_EQ(LotesSemReserva(4), 0);
                             EXPECT_EQ(LotesSemReserva(novo), 0);
                         }});
        }
        // The collector separated 4 of product 100001 on volume 4 and cut 6.
        c.push_back(
            {"VolumeExtraOfTheCollector",
             [] {
                 // Sets up what the collector would have left: 4 separated and 6 cut on the
                 // product line. The lot row is brought to the same 4, so line and lot do not
                 // contradict each other.
                 Executar(u"UPDATE tbSaidaVolumeProduto SET qtAtendida = 4, Separado = 4, CdUsuario = 2, "
                          u"QtCorte = 6 WHERE cdVolume = 4 AND cdProduto = 100001"_s);
                 Executar(u"UPDATE tbSaidaVolumeLote SET qtAtendida = 4 WHERE cdVolume = 4 AND cdLote = 1"_s);
             },
             [] {
                 // A history is handed over, yet no audit row is expected from this way of making
                 // an extra volume, unlike the two cases above.
                 THistorico h = H(30);
                 TSaidaVolume::PegarVolume(u"4"_s)->CriarVolumeExtraColetor(h);
             },
             0,
             [] {
                 const qint64 novo =
                     Valor(u"SELECT MAX(cdVolume) FROM tbSaidaVolume WHERE cdSaida = 700003"_s).toLongLong();
                 // Adds up all lots of the extra volume, so the 12 is not to be read as the 6
                 // units cut from product 100001 alone.
                 EXPECT_EQ(Inteiro(u"SELECT SUM(qtSolicitada) FROM tbSaidaVolumeLote WHERE cdVolume = :v"_s,
                                   {novo}),
                           12);
                 // What stays reserved for volume 4 equals the 4 units that were separated.
                 EXPECT_EQ(Inteiro(u"SELECT SUM(qtReservada) FROM tbEstoqueReserva WHERE cdRegistro = 4"_s),
                           4);
             }});
        // A second volume of the cross-docking order 700007, processed, counts 5 units of lot 3
        // (cross-docking stock 48).
        c.push_back({"VolumeCrossDockingCount",
                     [] {
                         // An empty volume at status 1, so the first unit counted also has to
                         // start its separation.
                         Executar(u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, "
                                  u"cdVolumeStatus) VALUES (90, 700007, 2, 0, 1)"_s);
                     },
                     [] {
                         THistorico h = H(30);
                         // Only the product and the quantity are given: the operation itself must
                         // find lot 3, which the check then looks for in the cross-docking stock
                         // kind, 2.
                         TSaidaVolume::PegarVolume(u"90"_s)->ConferirItemCrossDocking(100002, 5, 0, h);
                     },
                     1,
                     [] {
                         EXPECT_EQ(StatusDoVolume(90), CodigoDe(StatusVolume::EmSeparacao));
                         EXPECT_EQ(Inteiro(u"SELECT SUM(qtConferida) FROM tbSaidaVolumeConferencia WHERE "
                                           u"cdVolume = 90 AND cdLote = 3 AND cdEstoqueTipo = 2"_s),
                                   5);
                     }});
        // The cross-docking station ends volume 90 of order 700007 (10 units of product 100002, 4
        // counted from lot 3): 6 go to an extra volume, volume 90 is separated and checked.
        c.push_back(
            {"VolumeExtraOfTheCrossDockingStation",
             [] {
                 // Ten units asked and four counted, with the volume in separation. The number 90
                 // is the highest of the order until the extra volume is made, which is what lets
                 // the check find the new one by its maximum.
                 Executar(
                     u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) "
                     u"VALUES (90, 700007, 2, 0, 3)"_s);
                 Executar(u"INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, "
                          u"qtEmbalagem) VALUES (90, 100002, 10, 10, 1)"_s);
                 Executar(
                     u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                     u"qtSolicitada, qtConferida) VALUES (90, 3, 2, NULL, 4, 4)"_s);
             },
             [] {
                 THistorico h = H(30);
                 TSaidaVolume::PegarVolume(u"90"_s)->CriarVolumeExtraCrossDocking(h, false);
             },
             3,
             [] {
                 // 10 asked less 4 counted gives the 6 of the extra volume, which is in separation
                 // in its turn. Volume 90 keeps the 4, moved from the count into its lot rows, and
                 // its count is cleared.
                 const qint64 novo =
                     Valor(u"SELECT MAX(cdVolume) FROM tbSaidaVolume WHERE cdSaida = 700007"_s).toLongLong();
                 EXPECT_EQ(StatusDoVolume(novo), CodigoDe(StatusVolume::EmSeparacao));
                 EXPECT_EQ(StatusDoVolume(90), CodigoDe(StatusVolume::Conferido));
                 EXPECT_EQ(
                     Inteiro(u"SELECT SUM(qtSolicitada) FROM tbSaidaVolumeProduto WHERE cdVolume = :v"_s,
                             {novo}),
                     6);
                 EXPECT_EQ(Inteiro(u"SELECT SUM(qtAtendida) FROM tbSaidaVolumeLote WHERE cdVolume = 90"_s),
                           4);
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeConferencia WHERE cdVolume = 90"_s),
                           0);
             }});
        // ------------------------------------------------ orders
        c.push_back({"OrderCancel",
                     {},
                     [] {
                         // Two audit rows are expected for the uncut run. A kept cancellation
                         // needs both texts in the message, that it was done and that the
                         // integration failed, so the user is not led to cancel again.
                         auto s = TSaida::PegarSaida(700010);
                         THistorico h = H(30);
                         s->Cancelar(h);
                     },
                     2,
                     [] { EXPECT_EQ(StatusDaSaida(700010), CodigoDe(StatusSaida::Cancelada)); },
                     TPassoPosterior{[](const QString& erro) {
                                         return erro.contains(u"cancelada com sucesso."_s) &&
                                                ErroDeIntegracao(erro);
                                     },
                                     1, true}});
        c.push_back({"OrderDelete",
                     {},
                     [] {
                         THistorico h = H(30);
                         // Order 700005 is the one without volumes at the start, as the creation
                         // of its first volume above shows, so the deletion has little else to
                         // remove.
                         TSaida::Excluir(700005, h);
                     },
                     1,
                     {}});
        c.push_back({"OrderOfRestockingDelete", {}, [] { TSaida::ExcluirRessuprimento(700005); }, 0, {}});
        // Removes the volumes while the order stays; the comparison after each cut covers the rows
        // that hang on them.
        c.push_back({"OrderVolumesDelete", {}, [] { TSaida::PegarSaida(700004)->ExcluirVolumes(); }, 0, {}});
        // Both volumes of order 700010 go back to status 1, so that processing has the same work
        // to do on each and a cut can fall between them.
        c.push_back(
            {"OrderProcessing",
             [] { Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 1 WHERE cdVolume IN (11, 12)"_s); },
             [] {
                 THistorico h = H(30);
                 TSaida::PegarSaida(700010)->RegistrarProcessamento(h);
             },
             2,
             {}});
        c.push_back({"OrderExpedition",
                     {},
                     [] {
                         THistorico h = H(30);
                         // One call takes the order and its volumes to expedition. Volume 12 is
                         // checked, the second one, so a loop that stopped after the first would
                         // fail.
                         TSaida::PegarSaida(700010)->RegistrarEmExpedicao(h);
                     },
                     2,
                     [] { EXPECT_EQ(StatusDoVolume(12), CodigoDe(StatusVolume::EmExpedicao)); }});
        c.push_back({"OrderLoading",
                     {},
                     [] {
                         THistorico h = H(30);
                         // Starts from the demo as it is, with volumes 4 and 5 at different
                         // statuses.
                         TSaida::PegarSaida(700003)->RegistrarCarregamento(h);
                     },
                     2,
                     [] { EXPECT_EQ(StatusDoVolume(5), CodigoDe(StatusVolume::Carregado)); }});
        // The preparation is given by its name. As with the transit of a single volume, a cut may
        // be survived whole, but an error means that nothing was kept.
        c.push_back({"OrderTransit", SegundoVolumeDaSaida700003,
                     [] {
                         THistorico h = H(30);
                         TSaida::PegarSaida(700003)->RegistrarEmTransito(h);
                     },
                     2, [] { EXPECT_EQ(StatusDoVolume(5), CodigoDe(StatusVolume::EmTransito)); },
                     TPassoPosterior{{}, 1, true}});
        c.push_back({"OrderDelivery",
                     {},
                     [] {
                         THistorico h = H(30);
                         TSaida::PegarSaida(700003)->RegistrarEntrega(h);
                     },
                     2,
                     [] { EXPECT_EQ(StatusDoVolume(5), CodigoDe(StatusVolume::Entregue)); }});
        c.push_back({"OrderProductsExit",
                     {},
                     [] {
                         THistorico h = H(30);
                         // Takes the goods of the order out of stock without a status change to
                         // look at, so the comparison of the whole database is the proof.
                         TSaida::PegarSaida(700001)->RegistrarSaidaDosProdutos(h);
                     },
                     0,
                     {}});
        // ------------------------------------------------ loads
        c.push_back({"NewLoad",
                     {},
                     [] {
                         // The period reaches from yesterday to tomorrow around the current day,
                         // so it does not age. The filters and the two marked orders are saved
                         // with the load in one operation.
                         THistorico h = H(29);
                         TCarga carga;
                         carga.setDataInicial(QDate::currentDate().addDays(-1).startOfDay());
                         carga.setDataFinal(QDate::currentDate().addDays(1).startOfDay());
                         carga.Salvar(31, 31, 31, Direitos(u"cdSaidaTipo"_s, {1}),
                                      Direitos(u"cdEnderecoSetor"_s, {2}),
                                      Direitos(u"cdCliente"_s, {3101, 3103}), Pedidos({731001, 731003}), h);
                     },
                     1,
                     [] { EXPECT_GT(Inteiro(u"SELECT cdCarga FROM tbSaida WHERE cdSaida = 731003"_s), 0); }});
        // A saved load (31, checked) changed: one order off it, a free one on, with the load
        // and its orders held.
        c.push_back({"LoadChange",
                     {},
                     [] {
                         // The list handed over is the complete new content of the load: 731011 is
                         // on it and stays, 731001 is new, and 731012 is missing from it and so is
                         // released.
                         THistorico h = H(29);
                         auto carga = TCarga::PegarCarga(31);
                         carga->Salvar(31, 31, 31, Direitos(u"cdSaidaTipo"_s, {1}),
                                       Direitos(u"cdEnderecoSetor"_s, {2}), Direitos(u"cdCliente"_s, {3101}),
                                       Pedidos({731011, 731001}), h);
                     },
                     1,
                     [] {
                         EXPECT_EQ(Inteiro(u"SELECT cdCarga FROM tbSaida WHERE cdSaida = 731001"_s), 31);
                         // Counted with IS NULL in the condition, because reading the column would
                         // give 0 both for a released order and for one that had vanished.
                         EXPECT_EQ(
                             Inteiro(u"SELECT COUNT(*) FROM tbSaida WHERE cdSaida = 731012 AND cdCarga IS "
                                     u"NULL"_s),
                             1);
                     }});
        c.push_back({"LoadDelete",
                     {},
                     [] {
                         // The orders of the load are to be released and not deleted with it;
                         // after a cut they must be linked again.
                         THistorico h = H(29);
                         TCarga::Excluir(21, h);
                     },
                     1,
                     [] { EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbCarga WHERE cdCarga = 21"_s), 0); }});
        c.push_back({"LoadStatus",
                     {},
                     [] {
                         auto carga = TCarga::PegarCarga(22);
                         THistorico h = H(29);
                         carga->AlterarStatus(6, h);
                     },
                     1,
                     {}});
        c.push_back({"LoadStatusWithItsOrders",
                     {},
                     [] {
                         // The status goes to the load's orders and their volumes: 8 is what the
                         // volumes read as loaded afterwards, and a cut on the way may not leave
                         // some of them behind.
                         auto carga = TCarga::PegarCarga(31);
                         THistorico h = H(29);
                         carga->AlterarStatusSaidas(8, h);
                     },
                     2,
                     [] { EXPECT_EQ(StatusDoVolume(7310121), CodigoDe(StatusVolume::Carregado)); }});
        // Conference and loading of a load: the first scan of a phase with its start, a phase
        // finished, cancelled, the departure and the delivery.
        c.push_back(
            {"LoadConferenceStartedByAScan",
             {},
             [] {
                 // One scan does two things, recording the volume and moving the load to status 2.
                 // The audit row belongs to the phase's start, and a cut between the two must not
                 // leave a scanned volume on a load that was not started.
                 auto carga = TCarga::PegarCarga(21);
                 THistorico h = H(29);
                 carga->ConferirVolume(7210011, h);
             },
             1,
             [] {
                 EXPECT_EQ(Inteiro(u"SELECT cdCarga FROM tbCargaConferencia WHERE cdVolume = 7210011"_s), 21);
                 EXPECT_EQ(Inteiro(u"SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 21"_s), 2);
             }});
        c.push_back(
            {"LoadLoadingStartedByAScan",
             {},
             [] {
                 // The same first scan for the loading phase: the load ends at 4, and the scan row
                 // is kept in the same table as those of the conference.
                 auto carga = TCarga::PegarCarga(31);
                 THistorico h = H(29);
                 carga->CarregarVolume(7310111, h);
             },
             1,
             [] {
                 EXPECT_EQ(Inteiro(u"SELECT cdCarga FROM tbCargaConferencia WHERE cdVolume = 7310111"_s), 31);
                 EXPECT_EQ(Inteiro(u"SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 31"_s), 4);
             }});
        c.push_back({"LoadConferenceFinished",
                     {},
                     [] {
                         // The argument is the status the phase ends with, 3 here. Finishing also
                         // empties the scan rows, so the loading phase that uses the same table
                         // begins with none.
                         auto carga = TCarga::PegarCarga(2);
                         THistorico h = H(29);
                         carga->RegistrarConferencia(3, h);
                     },
                     1,
                     [] {
                         EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbCargaConferencia WHERE cdCarga = 2"_s),
                                   0);
                         EXPECT_EQ(Inteiro(u"SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 2"_s), 3);
                     }});
        c.push_back({"LoadLoadingFinished",
                     [] {
                         // Finishing the loading needs the load at 4 and its volumes scanned, so
                         // both scans and the status are put there beforehand.
                         Executar(u"INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (31, 7310111), "
                                  u"(31, 7310121)"_s);
                         Executar(u"UPDATE tbCarga SET cdCargaStatus = 4 WHERE cdCarga = 31"_s);
                     },
                     [] {
                         auto carga = TCarga::PegarCarga(31);
                         THistorico h = H(29);
                         // With 5 the call ends the loading instead of the conference: besides
                         // clearing the scans it marks the volumes as loaded and works out the
                         // load's own volume, and three audit rows are expected.
                         carga->RegistrarConferencia(5, h);
                     },
                     3,
                     [] {
                         EXPECT_EQ(StatusDoVolume(7310111), CodigoDe(StatusVolume::Carregado));
                         EXPECT_EQ(StatusDoVolume(7310121), CodigoDe(StatusVolume::Carregado));
                         EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbCargaConferencia WHERE cdCarga = 31"_s),
                                   0);
                         EXPECT_GT(Inteiro(u"SELECT VolumeCarga FROM tbCarga WHERE cdCarga = 31"_s), 0);
                     }});
        c.push_back({"LoadConferenceCancelled",
                     {},
                     [] {
                         // Cancelling gives up the scans made so far and takes the load back to
                         // status 1.
                         auto carga = TCarga::PegarCarga(2);
                         THistorico h = H(29);
                         carga->CancelarConferencia(h);
                     },
                     1,
                     [] {
                         EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbCargaConferencia WHERE cdCarga = 2"_s),
                                   0);
                         EXPECT_EQ(Inteiro(u"SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 2"_s), 1);
                     }});
        // A scan row is added so that there is something to discard. The load returns to 1 as
        // after a cancelled conference, not to the checked state it had before loading.
        c.push_back(
            {"LoadLoadingCancelled",
             [] { Executar(u"INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (32, 7310211)"_s); },
             [] {
                 auto carga = TCarga::PegarCarga(32);
                 THistorico h = H(29);
                 carga->CancelarCarregamento(h);
             },
             1,
             [] {
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbCargaConferencia WHERE cdCarga = 32"_s), 0);
                 EXPECT_EQ(Inteiro(u"SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 32"_s), 1);
             }});
        // Load 1 taken back to loaded, so that its orders' lots leave the expedition area again.
        c.push_back(
            {"LoadDispatch",
             [] {
                 // Load and volumes are set back together, 5 for the load and 8 for its volumes;
                 // with only one of them changed the departure would meet a load that contradicts
                 // its orders.
                 Executar(u"UPDATE tbCarga SET cdCargaStatus = 5, dtExpedicao = NULL WHERE cdCarga = 1"_s);
                 Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 8 WHERE cdSaida IN (700001, 700002)"_s);
             },
             [] {
                 auto carga = TCarga::PegarCarga(1);
                 THistorico h = H(29);
                 carga->RegistrarSaida(h);
             },
             4,
             [] {
                 // Volumes of both orders are checked, 1 and 3, so a departure that handled the
                 // first order alone would not pass.
                 EXPECT_EQ(Inteiro(u"SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 1"_s), 6);
                 EXPECT_EQ(StatusDoVolume(1), CodigoDe(StatusVolume::EmTransito));
                 EXPECT_EQ(StatusDoVolume(3), CodigoDe(StatusVolume::EmTransito));
             },
             TPassoPosterior{{}, 1, true}});
        // The departure goes through movements as well, whose text for a lost connection differs
        // from the usual one.
        c.back().MensagemPropria = true;
        c.push_back({"LoadDelivery",
                     {},
                     [] {
                         auto carga = TCarga::PegarCarga(1);
                         TDataPacket clientes({{u"cdCliente"_s, ftInteger}, {u"DtEntrega"_s, ftDateTime}});
                         // Nine hours are added to the start of the day, 9 * 3600 = 32400 seconds,
                         // so both clients are delivered today at 09:00.
                         const QDateTime quando = QDate::currentDate().startOfDay().addSecs(9 * 3600);
                         for (const int cliente : {1, 2})
                             clientes.AppendRow({cliente, quando});
                         THistorico h = H(29);
                         carga->RegistrarEntrega(clientes, h);
                     },
                     4,
                     [] {
                         // The load reads 7 once its clients are delivered, and volume 2 shows
                         // that the status went down to the volumes.
                         EXPECT_EQ(Inteiro(u"SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 1"_s), 7);
                         EXPECT_EQ(StatusDoVolume(2), CodigoDe(StatusVolume::Entregue));
                     }});
        // ------------------------------------------------ boxes
        c.push_back({"BoxInsert", {}, [] { TCaixa::InserirCaixa(1, 900100); }, 0, {}});
        // A box no volume ever used: one with a history refuses the delete.
        c.push_back({"BoxDelete", {}, [] { TCaixa::ExcluirCaixa(900001); }, 0, {}});
        // Withdrawal, return and arrival at the store each change a box of the demo by its number,
        // without an audit row.
        c.push_back({"BoxWithdrawal", {}, [] { TCaixa::RetirarCaixa(1, 900002); }, 0, {}});
        c.push_back({"BoxReturn", {}, [] { TCaixa::RegistrarRetorno(900006); }, 0, {}});
        c.push_back({"BoxInStore", {}, [] { TCaixa::RegistrarEmLoja(900002); }, 0, {}});
        // ------------------------------------------------ receipts
        c.push_back({"ReceiptPrintStatus",
                     {},
                     [] { TEntrada::PegarEntrada(u"5002"_s)->AlterarImpressaoStatus(1); },
                     0,
                     {}});
        c.push_back(
            {"ReceiptType", {}, [] { TEntrada::PegarEntrada(u"5002"_s)->AlterarTipoEntrada(1001); }, 0, {}});
        // ------------------------------------------------ receipt check
        // Receipt 5002 is open: line 100004 (100 units, 80 accepted on lot 15 by user 3, 5
        // returned) and line 100003 (60 units, nothing counted).
        c.push_back(
            {"ReceiptCountAccepted",
             {},
             [] { TEntrada::PegarEntrada(u"5002"_s)->ConferirLote(100004, 15, 1, 5, taSomar, 1); },
             0,
             [] {
                 // User 1 gets a row of its own with 5 beside the 80 that user 3 counted, and the
                 // line's total goes to 85. A cut between the two writes would leave a total that
                 // does not match its parts.
                 EXPECT_EQ(Inteiro(u"SELECT qtEntrada FROM tbEntradaConferenciaLote WHERE cdEntrada = 5002 "
                                   u"AND cdLote = 15 AND cdUsuario = 1"_s),
                           5);
                 EXPECT_EQ(Inteiro(u"SELECT qtEntrada FROM tbEntradaProduto WHERE cdEntrada = 5002 AND "
                                   u"cdProduto = 100004"_s),
                           85);
             }});
        c.push_back(
            {"ReceiptCountReplaced",
             {},
             [] { TEntrada::PegarEntrada(u"5002"_s)->ConferirLote(100003, 5, 1, 20, taSubstituir, 0); },
             0,
             [] {
                 // The start time is part of the condition: if the first count of the line did not
                 // record it, no row is found and the value reads 0 instead of 20.
                 EXPECT_EQ(Inteiro(u"SELECT qtEntrada FROM tbEntradaProduto WHERE cdEntrada = 5002 AND "
                                   u"cdProduto = 100003 AND DtConfIni IS NOT NULL"_s),
                           20);
             }});
        c.push_back(
            {"ReceiptCountSegregated",
             {},
             [] { TEntrada::PegarEntrada(u"5002"_s)->ConferirSegregado(100004, 15, 1, 1, 3, taSubstituir); },
             0,
             [] {
                 // The segregated count has its own total on the product line, next to the
                 // accepted one.
                 EXPECT_EQ(Inteiro(u"SELECT qtSegregada FROM tbEntradaProduto WHERE cdEntrada = 5002 AND "
                                   u"cdProduto = 100004"_s),
                           3);
             }});
        c.push_back(
            {"ReceiptCountReturned",
             {},
             [] { TEntrada::PegarEntrada(u"5002"_s)->ConferirDevolucao(100004, 15, 3, 1, 7, taSomar); },
             0,
             [] {
                 EXPECT_EQ(Inteiro(u"SELECT qtDevolvida FROM tbEntradaProduto WHERE cdEntrada = 5002 AND "
                                   u"cdProduto = 100004"_s),
                           7);
             }});
        c.push_back(
            {"ReceiptCountLotDelete",
             [] {
                 // Adds a row in the receipt's final lot table, so the deletion has to clear that
                 // table too and not just the running count.
                 Executar(u"INSERT INTO tbEntradaLote (cdEntrada, cdLote, cdUsuario, qtEntrada) VALUES "
                          u"(5002, 15, 1, 2)"_s);
             },
             [] { TEntrada::PegarEntrada(u"5002"_s)->ExcluirLote(100004, 15, 0); }, 0,
             [] {
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntradaLote WHERE cdEntrada = 5002"_s), 0);
                 // The total becomes NULL, as before the first count, and not 0; Inteiro could not
                 // tell the two apart.
                 EXPECT_TRUE(Valor(u"SELECT qtEntrada FROM tbEntradaProduto WHERE cdEntrada = 5002 AND "
                                   u"cdProduto = 100004"_s)
                                 .isNull());
             }});
        c.push_back(
            {"ReceiptCountSegregatedDelete",
             [] {
                 // Two rows that differ in user and reason. The operation passes 0 for both, and
                 // the check expects neither row to remain, so 0 stands for no restriction there.
                 Executar(
                     u"INSERT INTO tbEntradaConferenciaSegregado (cdEntrada, cdLote, cdUsuario, "
                     u"cdSegregadoMotivo, qtSegregada) VALUES (5002, 15, 1, 1, 2), (5002, 15, 3, 2, 1)"_s);
             },
             [] { TEntrada::PegarEntrada(u"5002"_s)->ExcluirSegregado(100004, 15, 0, 0); }, 0,
             [] {
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntradaConferenciaSegregado WHERE cdEntrada = "
                                   u"5002"_s),
                           0);
             }});
        // Here user and reason are named. As this was the one return counted on the line, its
        // total goes back to NULL.
        c.push_back({"ReceiptCountReturnedDelete",
                     {},
                     [] { TEntrada::PegarEntrada(u"5002"_s)->ExcluirDevolucao(100004, 15, 3, 1); },
                     0,
                     [] {
                         EXPECT_TRUE(
                             Valor(u"SELECT qtDevolvida FROM tbEntradaProduto WHERE cdEntrada = 5002 AND "
                                   u"cdProduto = 100004"_s)
                                 .isNull());
                     }});
        c.push_back(
            {"ReceiptCountClearOpen",
             [] {
                 // Adds a noted short shelf life, which clearing must remove along with the
                 // counts.
                 Executar(u"INSERT INTO tbEntradaLoteValidadeMinima (cdEntrada, cdLote, cdUsuario) VALUES "
                          u"(5002, 15, 3)"_s);
             },
             [] { TEntrada::PegarEntrada(u"5002"_s)->LimparConferencia(); }, 0,
             [] {
                 // Both lines of the receipt must be found with the accepted and returned totals
                 // at 0 and no start time. Clearing leaves 0, where deleting a count left NULL.
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntradaProduto WHERE cdEntrada = 5002 AND "
                                   u"qtEntrada = 0 AND qtDevolvida = 0 AND DtConfIni IS NULL"_s),
                           2);
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntradaLoteValidadeMinima WHERE cdEntrada = "
                                   u"5002"_s),
                           0);
             }});
        c.push_back(
            {"ReceiptCountClearFinished",
             {},
             [] { TEntrada::PegarEntrada(u"5001"_s)->LimparConferencia(); },
             0,
             [] {
                 // On a finished receipt clearing removes the detail of the count but must leave
                 // the accepted total, 120 here, because the goods were already received.
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntradaConferenciaLote WHERE cdEntrada = 5001"_s),
                           0);
                 EXPECT_EQ(Inteiro(u"SELECT qtEntrada FROM tbEntradaProduto WHERE cdEntrada = 5001 AND "
                                   u"cdProduto = 100002"_s),
                           120);
             }});
        // A product whose lots are made at the receipt: an unknown label makes a lot and a count of 0.
        c.push_back(
            {"ReceiptAutomaticLot",
             [] { Executar(u"UPDATE tbProduto SET cdProdutoControle = 3 WHERE cdProduto = 100003"_s); },
             [] {
                 // Control 3 was set just before, and the product is loaded after it inside the
                 // operation, so the object carries the new setting.
                 auto produto = TProduto::PegarProduto(u"100003"_s);
                 TEntrada::PegarEntrada(u"5002"_s)->LocalizarLote(*produto, 1, {}, u"01/01/2031"_s);
             },
             0,
             [] {
                 // Joined with the lot table, so both halves are needed: a lot of this product and
                 // a count row for it at 0. A cut after the lot was made must remove the lot too.
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntradaConferenciaLote c JOIN tbLote l ON "
                                   u"l.CdLote = c.cdLote WHERE c.cdEntrada = 5002 AND l.cdProduto = 100003 "
                                   u"AND c.qtEntrada = 0"_s),
                           1);
             }});
        c.push_back({"ReceiptLotUnderMinimumShelfLife",
                     {},
                     [] {
                         // Notes that the lot was accepted although it falls below the minimum,
                         // with the dates it was judged by.
                         TEntrada::PegarEntrada(u"5002"_s)->ConferirLoteAbaixoValidadeMinima(
                             15, 3, QDate(2026, 1, 1).startOfDay(), QDate(2026, 6, 1).startOfDay());
                     },
                     0,
                     [] {
                         EXPECT_EQ(
                             Inteiro(u"SELECT COUNT(*) FROM tbEntradaLoteValidadeMinima WHERE cdEntrada = "
                                     u"5002 AND cdLote = 15"_s),
                             1);
                     }});
        // ------------------------------------------------ receipt finishing and deletion
        // Receipt 5002 counted whole: line 100004 with 13 more accepted and 2 segregated on lot
        // 15 by user 1, line 100003 with 60 accepted on lot 5.
        c.push_back(
            {"ReceiptFinish",
             [] {
                 Executar(
                     u"INSERT INTO tbEntradaConferenciaLote (cdEntrada, cdLote, cdUsuario, qtEntrada) VALUES "
                     u"(5002, 15, 1, 13), (5002, 5, 1, 60)"_s);
                 Executar(u"INSERT INTO tbEntradaConferenciaSegregado (cdEntrada, cdLote, cdUsuario, "
                          u"cdSegregadoMotivo, qtSegregada) VALUES (5002, 15, 1, 1, 2)"_s);
                 Executar(
                     u"UPDATE tbEntradaProduto SET qtEntrada = 93, qtSegregada = 2 WHERE cdEntrada = 5002 "
                     u"AND cdProduto = 100004"_s);
                 Executar(
                     u"UPDATE tbEntradaProduto SET qtEntrada = 60 WHERE cdEntrada = 5002 AND cdProduto = "
                     u"100003"_s);
             },
             [] {
                 THistorico h = H(50);
                 TEntrada::PegarEntrada(u"5002"_s)->Salvar(h);
             },
             1,
             [] {
                 EXPECT_EQ(Inteiro(u"SELECT cdEntradaStatus FROM tbEntrada WHERE cdEntrada = 5002"_s), 2);
                 // One movement per lot, 5 and 15: the accepted units of two users on lot 15 are
                 // moved together.
                 EXPECT_EQ(
                     Inteiro(u"SELECT COUNT(*) FROM tbMovimentacao WHERE Origem = 'Entrada n.: 5002' AND "
                             u"cdLote IN (5, 15)"_s),
                     2);
                 // The three count rows, lot 15 by users 3 and 1 and lot 5 by user 1, become three
                 // final lot rows, and the count itself is emptied.
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntradaLote WHERE cdEntrada = 5002"_s), 3);
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntradaConferenciaLote WHERE cdEntrada = 5002"_s),
                           0);
                 // The record for the ERP is written by the finishing itself, so it exists exactly
                 // when the receipt is finished.
                 EXPECT_EQ(
                     Inteiro(u"SELECT COUNT(*) FROM tbIntegracaoEntradaRetorno WHERE cdEntrada = 5002"_s), 1);
             },
             // The method trace is written outside the transaction and never stops the finishing:
             // a cut there is survived whole.
             TPassoPosterior{{}, 1, true}});
        // The movements word a lost connection their own way.
        c.back().MensagemPropria = true;
        c.push_back({"ReceiptDelete",
                     {},
                     [] {
                         // Receipt and product lines go together, and after a cut the counts
                         // already made on it must be there again.
                         THistorico h = H(50);
                         TEntrada::PegarEntrada(u"5002"_s)->Excluir(h);
                     },
                     1,
                     [] {
                         EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntrada WHERE cdEntrada = 5002"_s), 0);
                         EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntradaProduto WHERE cdEntrada = 5002"_s),
                                   0);
                     }});
        c.push_back(
            {"ReceiptCountMovedToAnotherLot",
             {},
             [] {
                 // The lots are named by their labels. The 80 units change to lot 6 but remain
                 // user 3's count, while user 1 is noted as the one who authorised the move.
                 TEntrada::PegarEntrada(u"5002"_s)->UpdConferenciaLote(100004, u"IB0501"_s, u"IB0601"_s, 1);
             },
             0,
             [] {
                 EXPECT_EQ(Inteiro(u"SELECT qtEntrada FROM tbEntradaConferenciaLote WHERE cdEntrada = 5002 "
                                   u"AND cdLote = 6 AND cdUsuario = 3 AND CdUsuarioAuth = 1"_s),
                           80);
             }});
        // Lot 15 expires within the supplier's minimum once it is 600 months: answered Yes.
        c.push_back(
            {"ReceiptMinimumShelfLifeRecount",
             [] { Executar(u"UPDATE tbFornecedor SET ValidadeMinima = 600 WHERE cdFornecedor = 2"_s); },
             [] {
                 // The operation asks a question, and the scripted answer stands in for the user.
                 // It is set up inside the operation, so each run finds one unused answer; given
                 // once for the case, it would be spent by the first run.
                 TRespostas respostas;
                 respostas.Responder({mbYes});
                 TEntrada::PegarEntrada(u"5002"_s)->VerificarValidades(1);
             },
             0,
             [] {
                 // Answering Yes sets the lot's count back for a new one: the detail and the
                 // line's total both go from 80 to 0.
                 EXPECT_EQ(Inteiro(u"SELECT SUM(qtEntrada) FROM tbEntradaConferenciaLote WHERE cdEntrada = "
                                   u"5002 AND cdLote = 15"_s),
                           0);
                 EXPECT_EQ(Inteiro(u"SELECT qtEntrada FROM tbEntradaProduto WHERE cdEntrada = 5002 AND "
                                   u"cdProduto = 100004"_s),
                           0);
             }});
        // ------------------------------------------------ replenishment orders
        c.push_back({"ReplenishmentOrderSaved",
                     {},
                     [] {
                         // An order with two products, 30 and 10 units, so a cut can fall between
                         // its items.
                         TReposicao r;
                         r.setCodigoTipo(1);
                         r.setDtSaida(QDate::currentDate().startOfDay());
                         TDataPacket itens({{u"cdProduto"_s, ftLargeint}, {u"qtReposicao"_s, ftInteger}});
                         itens.AppendRow({100001, 30});
                         itens.AppendRow({100002, 10});
                         THistorico h = H(61);
                         r.Salvar(itens, h);
                     },
                     1,
                     [] {
                         // The new order is the newest one, whatever codes the demo holds.
                         EXPECT_EQ(
                             Inteiro(u"SELECT COUNT(*) FROM tbReposicaoProduto WHERE cdReposicao = (SELECT "
                                     u"MAX(cdReposicao) FROM tbReposicao)"_s),
                             2);
                     }});
        // A collector order waiting: the lot is recorded, reserved in transit and its collection
        // row attended; the reservation words a lost connection its own way.
        c.push_back(
            {"ReplenishmentLotRecorded",
             {},
             [] {
                 // The picking address is looked up from the product. The call is given a history,
                 // yet no audit row is expected for recording a lot.
                 THistorico h = H(60);
                 TReposicao::PegarReposicao(u"3"_s)->InserirLote(
                     4, Endereco(u"030102001"_s),
                     Inteiro(u"SELECT cdEndereco FROM tbProduto WHERE cdProduto = 100006"_s), 8, 30, 1, h);
             },
             0,
             [] {
                 // Three tables have to tell the same story: the order is in progress, its
                 // collection row has 30 attended, and 30 units of lot 8 are reserved in stock
                 // kind 7.
                 EXPECT_EQ(Inteiro(u"SELECT cdReposicaoStatus FROM tbReposicao WHERE cdReposicao = 3"_s), 2);
                 EXPECT_EQ(Inteiro(u"SELECT QtAtendida FROM TbReposicaoColeta WHERE cdReposicao = 3"_s), 30);
                 EXPECT_EQ(
                     Inteiro(
                         u"SELECT qtReservada FROM tbEstoqueReserva WHERE cdEstoqueTipo = 7 AND cdLote = 8"_s),
                     30);
             }});
        c.back().MensagemPropria = true;
        c.push_back(
            {"ReplenishmentLotRemoved",
             {},
             [] { TReposicao::PegarReposicao(u"1"_s)->ExcluirLote(1); },
             0,
             [] {
                 // With its only recorded lot gone, the order's attended quantity is back at 0.
                 EXPECT_EQ(Inteiro(u"SELECT qtAtendida FROM tbReposicaoProduto WHERE cdReposicao = 1"_s), 0);
             }});
        // The order in progress with a pallet lot recorded: one movement to picking, through
        // the movement class, which words a lost connection its own way.
        c.push_back(
            {"ReplenishmentFinished",
             [] {
                 // Recorded through the business class and not by SQL, so that the lot, its
                 // reservation and the order's figures fit together as the finishing expects.
                 THistorico h = H(60);
                 TReposicao::PegarReposicao(u"2"_s)->InserirLote(
                     4, Endereco(u"030101001"_s),
                     Inteiro(u"SELECT cdEndereco FROM tbProduto WHERE cdProduto = 100001"_s), 1, 10, 1, h);
             },
             [] {
                 // The lots are read from the order just loaded and passed back unchanged, which
                 // finishes what was recorded.
                 auto r = TReposicao::PegarReposicao(u"2"_s);
                 THistorico h = H(60);
                 r->Finalizar(r->ListarLotes(), h);
             },
             1,
             [] {
                 EXPECT_EQ(Inteiro(u"SELECT cdReposicaoStatus FROM tbReposicao WHERE cdReposicao = 2"_s), 3);
                 // One audit row for function 60, although the preparation used the same function:
                 // recording the lot adds none.
                 EXPECT_EQ(Historicos(60, 2), 1);
             }});
        c.back().MensagemPropria = true;
        c.push_back(
            {"ReplenishmentCancelled",
             [] {
                 // The same lot as in the recording case, so there is a transit reservation for
                 // the cancellation to give back.
                 THistorico h = H(60);
                 TReposicao::PegarReposicao(u"3"_s)->InserirLote(
                     4, Endereco(u"030102001"_s),
                     Inteiro(u"SELECT cdEndereco FROM tbProduto WHERE cdProduto = 100006"_s), 8, 30, 1, h);
             },
             [] {
                 THistorico h = H(60);
                 TReposicao::PegarReposicao(u"3"_s)->Cancelar(h);
             },
             1,
             [] {
                 EXPECT_EQ(Inteiro(u"SELECT cdReposicaoStatus FROM tbReposicao WHERE cdReposicao = 3"_s), 4);
                 // The transit reservation of lot 8 must be gone altogether; left behind, it would
                 // hold 30 units for an order that no longer runs.
                 EXPECT_EQ(
                     Inteiro(
                         u"SELECT COUNT(*) FROM tbEstoqueReserva WHERE cdEstoqueTipo = 7 AND cdLote = 8"_s),
                     0);
             }});
        // The collection with data collectors.
        c.push_back({"ReplenishmentProposalGenerated",
                     {},
                     [] {
                         // The day is passed as text in the form dd/MM/yyyy and is today's,
                         // together with the bounds 0 and 9.
                         TReposicao().EnderecoColetaGerar(1, QDate::currentDate().toString(u"dd/MM/yyyy"_s),
                                                          u"0"_s, u"9"_s);
                     },
                     0,
                     {}});
        c.push_back(
            {"ReplenishmentProposalCopied",
             {},
             [] {
                 TReposicao::SalvarColetaProduto(3, QDate::currentDate().toString(u"dd/MM/yyyy"_s), {}, {});
             },
             0,
             [] {
                 // Two collection rows for order 3, and none of the proposal's rows left at state
                 // 0: copying and marking belong to one operation, otherwise the same rows could
                 // be copied twice.
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM TbReposicaoColeta WHERE cdReposicao = 3"_s), 2);
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM TbReposicaoEndColeta WHERE StatusColeta = 0"_s), 0);
             }});
        c.push_back({"ReplenishmentCollectorLock",
                     {},
                     [] {
                         // Locks one address of the order for user 1, a write without an audit
                         // row.
                         TReposicao::PegarReposicao(u"3"_s)->BlockReposicao(1, 100006,
                                                                            Endereco(u"030102001"_s), 0);
                     },
                     0,
                     {}});
        c.push_back({"ReplenishmentItemMovedIntoTransit",
                     {},
                     [] {
                         // The product's picking address is read first, because the lot record
                         // carries both the place the units come from and the one they go to.
                         const int picking =
                             Inteiro(u"SELECT cdEndereco FROM tbProduto WHERE cdProduto = 100001"_s);
                         const TLoteReposicao lote(100001, 1, 4, Endereco(u"030101001"_s), u"030101001"_s,
                                                   picking, u"010100001"_s, 1, 5);
                         TReposicao::PegarReposicao(u"2"_s)->MovimentarColetaItem(lote);
                     },
                     0,
                     {}});
        c.back().MensagemPropria = true;
        c.push_back({"ReplenishmentCollectionFinished",
                     {},
                     [] {
                         // A function of its own, 77, so the end of the collection is told apart
                         // in the history from the finishing of the order, which uses 60.
                         THistorico h = H(77);
                         TReposicao::PegarReposicao(u"2"_s)->FinalizarColeta(h);
                     },
                     1,
                     [] { EXPECT_EQ(Historicos(77, 2), 1); }});
        // ------------------------------------------------ receipt arrival
        // Receipt 5002 is open; its arrival is taken away so that it can be recorded.
        c.push_back(
            {"ReceiptArrival",
             [] {
                 Executar(
                     u"UPDATE tbEntrada SET DtChegadaCarga = NULL, HrChegadaCarga = NULL, TpMarcacao = NULL "
                     u"WHERE cdEntrada = 5002"_s);
             },
             [] {
                 // The arrival reports through its result whether it was recorded; a false is
                 // raised so that a cut cannot pass for a success.
                 if (!TEntrada::RegistrarChegada(5002, QDate(2024, 5, 12), u"08:15"_s, 2))
                     throw Exception(u"A chegada não foi registrada."_s);
             },
             0,
             [] {
                 EXPECT_EQ(
                     Inteiro(u"SELECT COUNT(*) FROM tbEntrada WHERE cdEntrada = 5002 AND DtChegadaCarga IS "
                             u"NOT NULL AND TpMarcacao = 2"_s),
                     1);
             }});
        // ------------------------------------------------ separation sheets
        // The demo's unprinted divergence sheet of box 900003 and volume 8 marked as printed.
        c.push_back({"DivergenceSheetMarkedPrinted",
                     {},
                     [] { TSaidaVolume::ImpressaoDivergenciaAtualizaStatus(900003, 8); },
                     0,
                     [] {
                         EXPECT_EQ(
                             Inteiro(u"SELECT PrintDivergencia FROM TbSeparacaoCaixa WHERE CdCaixa = 900003 "
                                     u"AND CdVolume = 8"_s),
                             1);
                     }});
        // ------------------------------------------------ the check of a volume
        // Volume 4 (order 700003, type 1, box 900004) is at 3 with a check of lot 1; volume 5 (same
        // order) is checked, with a check; order 700007 is a cross-docking order with volume 9.
        c.push_back({"ConferenceNewCheck",
                     {},
                     [] { TSaidaVolume::PegarVolume(u"4"_s)->IniciarNovaConferencia(); },
                     0,
                     [] {
                         // The demo had one row with 4 counted. The new check leaves two rows,
                         // both at 0, so the earlier count is replaced and not continued.
                         EXPECT_EQ(
                             Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeConferencia WHERE cdVolume = 4 "
                                     u"AND qtConferida = 0"_s),
                             2);
                     },
                     // A cut try is rolled back and tried again.
                     TPassoPosterior{{}, 1, true}});
        c.push_back({"ConferenceItemCounted",
                     {},
                     [] { TSaidaVolume::PegarVolume(u"4"_s)->ConferirItem(1, 7); },
                     0,
                     [] {
                         // The count is set and not added to: lot 1 had 4 counted and reads 7
                         // afterwards, not 11.
                         EXPECT_EQ(
                             Inteiro(u"SELECT qtConferida FROM tbSaidaVolumeConferencia WHERE cdVolume = 4 "
                                     u"AND cdLote = 1"_s),
                             7);
                     }});
        c.push_back({"ConferenceLotsAdjusted",
                     {},
                     [] {
                         TDataPacket lotes({{u"cdProduto"_s, ftLargeint},
                                            {u"cdLote"_s, ftInteger},
                                            {u"cdEstoqueTipo"_s, ftInteger},
                                            {u"cdEndereco"_s, ftInteger},
                                            {u"qtSolicitada"_s, ftInteger}});
                         // Two rows of the same lot, 6 units at a picking address and 4 without an
                         // address, together the 10 asked. Address 0 stands for none and is found
                         // as NULL in the check.
                         lotes.AppendRow({100001, 1, 4, Endereco(u"010100001"_s), 6});
                         lotes.AppendRow({100001, 1, 1, 0, 4});
                         TSaidaVolume::PegarVolume(u"4"_s)->AjustarLotes(100001, 10, 8, lotes);
                     },
                     0,
                     [] {
                         // The 8 units counted are spread over the rows in turn: the first takes
                         // its 6, and 8 - 6 = 2 remain for the row without an address.
                         EXPECT_EQ(
                             Inteiro(u"SELECT qtConferida FROM tbSaidaVolumeConferencia WHERE cdVolume = 4 "
                                     u"AND cdEndereco IS NULL"_s),
                             2);
                     }});
        c.push_back(
            {"ConferenceFinished",
             [] { Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 5 WHERE cdVolume = 4"_s); },
             [] {
                 THistorico h = H(30);
                 TSaidaVolume::PegarVolume(u"4"_s)->RegistrarConferido(h);
             },
             1,
             [] {
                 // Only the counted units stay reserved: volume 4 had 4 counted, so 4 remain, and
                 // the rows of the check are cleared.
                 EXPECT_EQ(StatusDoVolume(4), CodigoDe(StatusVolume::Conferido));
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeConferencia WHERE cdVolume = 4"_s), 0);
                 EXPECT_EQ(Inteiro(u"SELECT SUM(qtReservada) FROM tbEstoqueReserva WHERE cdReservaMotivo = "
                                   u"1 AND cdRegistro = 4"_s),
                           4);
             }});
        c.push_back({"ConferenceCancelled",
                     [] { Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 5 WHERE cdVolume = 4"_s); },
                     [] {
                         THistorico h = H(30);
                         TSaidaVolume::PegarVolume(u"4"_s)->CancelarConferencia(h);
                     },
                     1,
                     [] {
                         // Cancelling undoes more than the check: the volume is separated again,
                         // its box is free with status 1, and the link to the box is removed. The
                         // link is counted with IS NULL so that a missing volume does not pass.
                         EXPECT_EQ(StatusDoVolume(4), CodigoDe(StatusVolume::Separado));
                         EXPECT_EQ(Inteiro(u"SELECT cdCaixaStatus FROM tbCaixa WHERE cdCaixa = 900004"_s), 1);
                         EXPECT_EQ(
                             Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolume WHERE cdVolume = 4 AND cdCaixa IS "
                                     u"NULL"_s),
                             1);
                     }});
        // Empties the count without touching status or box, unlike the cancellation above.
        c.push_back(
            {"ConferenceCleared",
             {},
             [] { TSaidaVolume::PegarVolume(u"4"_s)->LimparConferencia(); },
             0,
             [] {
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeConferencia WHERE cdVolume = 4"_s), 0);
             }});
        c.push_back({"ReconferenceStarted",
                     {},
                     [] {
                         // Volume 5 is checked already, which a second check needs as its start.
                         THistorico h = H(30);
                         TSaidaVolume::PegarVolume(u"5"_s)->RegistrarEmReconferencia(h);
                     },
                     1,
                     [] { EXPECT_EQ(StatusDoVolume(5), CodigoDe(StatusVolume::EmReconferencia)); }});
        c.push_back({"ReconferenceFinished",
                     [] { Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 101 WHERE cdVolume = 5"_s); },
                     [] {
                         // Begins from 101, the status set by the preparation, and ends with the
                         // reservations in line with the lots.
                         THistorico h = H(30);
                         TSaidaVolume::PegarVolume(u"5"_s)->RegistrarReconferido(h);
                     },
                     1,
                     [] {
                         EXPECT_EQ(StatusDoVolume(5), CodigoDe(StatusVolume::Reconferido));
                         EXPECT_EQ(LotesSemReserva(5), 0);
                     }});
        c.push_back({"ReconferenceCancelled",
                     [] {
                         Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 101 WHERE cdVolume = 5"_s);
                         // The entry of status 101 in the volume's own history, which a normal
                         // start would have written; setting the status by SQL leaves it out.
                         Executar(u"INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, "
                                  u"DataHora) VALUES (5, 101, 1, '2024-05-10 10:00:00')"_s);
                     },
                     [] {
                         THistorico h = H(30);
                         TSaidaVolume::PegarVolume(u"5"_s)->CancelarReconferencia(h);
                     },
                     0, [] { EXPECT_EQ(StatusDoVolume(5), CodigoDe(StatusVolume::Conferido)); }});
        c.push_back({"VolumeSeparated",
                     {},
                     [] {
                         // An order that is not cross-docking: the separation ends with the status
                         // change, and the check of the volume is not looked at.
                         THistorico h = H(30);
                         TSaidaVolume::PegarVolume(u"4"_s)->RegistrarSeparado(h);
                     },
                     1,
                     [] { EXPECT_EQ(StatusDoVolume(4), CodigoDe(StatusVolume::Separado)); }});
        c.push_back(
            {"VolumeSeparatedCrossDocking",
             [] {
                 Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 3 WHERE cdVolume = 9"_s);
                 Executar(u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, "
                          u"cdEndereco, qtSolicitada, qtConferida) VALUES (9, 3, 2, NULL, 24, 20)"_s);
             },
             [] {
                 THistorico h = H(30);
                 TSaidaVolume::PegarVolume(u"9"_s)->RegistrarSeparado(h);
             },
             1,
             [] {
                 EXPECT_EQ(StatusDoVolume(9), CodigoDe(StatusVolume::Separado));
                 // In cross-docking the count decides what was attended: 24 asked, 20 counted, so
                 // the lot reads 20, and the count is cleared in the same operation.
                 EXPECT_EQ(Inteiro(u"SELECT qtAtendida FROM tbSaidaVolumeLote WHERE cdVolume = 9"_s), 20);
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeConferencia WHERE cdVolume = 9"_s), 0);
             }});
        // ------------------------------------------------ collector separation, box and seals
        // Volume 4 (order 700003, box 900004) is at 3: its working rows go so that the fill runs.
        c.push_back(
            {"CollectorWorkingCopyFilled",
             [] {
                 // The fill runs only for a volume without working rows. If the demo's rows
                 // stayed, the operation would just read them and there would be little to cut.
                 Executar(u"DELETE FROM TbSeparacaoVolumePrd WHERE CdVolume = 4"_s);
                 Executar(u"UPDATE tbSaidaVolumeProduto SET qtAtendida = qtSolicitada WHERE cdVolume = 4"_s);
             },
             [] { TSaidaVolume::GetSeparacaoVolumePrd(4, true); }, 0,
             [] {
                 // Compared with the number of product lines instead of a fixed figure, so the
                 // check holds if the demo's volume changes: one working row per line, none twice.
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM TbSeparacaoVolumePrd WHERE CdVolume = 4"_s),
                           Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeProduto WHERE cdVolume = 4"_s));
             }});
        c.push_back(
            {"CollectorItemSeparatedShort",
             [] {
                 Executar(u"UPDATE tbSaidaVolumeProduto SET qtAtendida = qtSolicitada WHERE cdVolume = 4"_s);
                 // Clears earlier separation errors so that the one expected is the one this
                 // operation writes.
                 Executar(u"DELETE FROM tbSaidaVolumeErroSeparacao WHERE cdVolume = 4"_s);
             },
             [] { TSaidaVolume::PegarVolume(u"4"_s)->SalvaItemSeparacao(100001, 2, 2, 1); }, 0,
             [] {
                 // The line was fully attended before and reads 2 afterwards. As this is less than
                 // asked, an error row has to be written with it.
                 EXPECT_EQ(Inteiro(u"SELECT qtAtendida FROM tbSaidaVolumeProduto WHERE cdVolume = 4 AND "
                                   u"cdProduto = 100001"_s),
                           2);
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeErroSeparacao WHERE cdVolume = 4 AND "
                                   u"cdProduto = 100001"_s),
                           1);
             }});
        c.push_back({"CollectorLotsAdjusted",
                     {},
                     [] {
                         TDataPacket p({{u"CdVolume"_s, ftLargeint},
                                        {u"CdEndereco"_s, ftInteger},
                                        {u"CdLote"_s, ftInteger},
                                        {u"QtSolicitada"_s, ftInteger},
                                        {u"CdProduto"_s, ftLargeint}});
                         // The product's 10 units are spread over two lots at the same address, 6
                         // and 4.
                         p.AppendRow({4, Endereco(u"010100001"_s), 1, 6, 100001});
                         p.AppendRow({4, Endereco(u"010100001"_s), 2, 4, 100001});
                         TSaidaVolume::SalvaAjusteLoteColetor(p, 2);
                     },
                     0,
                     [] {
                         // Two reservations under user 2, one per lot. The reservations before the
                         // adjustment must be replaced, which the agreement of lots and
                         // reservations below confirms.
                         EXPECT_EQ(
                             Inteiro(u"SELECT COUNT(*) FROM tbEstoqueReserva WHERE cdReservaMotivo = 1 AND "
                                     u"cdRegistro = 4 AND cdUsuario = 2"_s),
                             2);
                         EXPECT_EQ(LotesSemReserva(4), 0);
                     }});
        c.push_back(
            {"CollectorSeparationCancelled",
             [] {
                 // Separated by the collector and tied to a box, so the cancellation has a status,
                 // a box and working rows to take back.
                 Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 4 WHERE cdVolume = 4"_s);
                 Executar(u"INSERT INTO TbSeparacaoCaixa (CdCaixa, CdVolume, CdUsuario, PrintDivergencia) "
                          u"VALUES (900004, 4, 2, 0)"_s);
             },
             [] { TSaidaVolume::PegarVolume(u"4"_s)->CancelarSeparacao(); }, 0,
             [] {
                 EXPECT_EQ(StatusDoVolume(4), CodigoDe(StatusVolume::EmSeparacao));
                 EXPECT_EQ(Inteiro(u"SELECT cdCaixaStatus FROM tbCaixa WHERE cdCaixa = 900004"_s), 1);
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM TbSeparacaoVolumePrd WHERE CdVolume = 4"_s), 0);
                 EXPECT_EQ(LotesSemReserva(4), 0);
             }});
        c.push_back(
            {"BoxAtTheStoreBoundToAVolume",
             [] {
                 Executar(
                     u"INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus) VALUES (900200, 1, 3)"_s);
             },
             [] { TSaidaVolume::PegarVolume(u"4"_s)->VincularCaixa(TCaixa::PegarCaixa(900200)); }, 0,
             [] {
                 // Three changes that belong together: the new box is in use, the box bound before
                 // is free again, and the volume points to the new one. A cut in between could
                 // leave two boxes in use for one volume.
                 EXPECT_EQ(Inteiro(u"SELECT cdCaixaStatus FROM tbCaixa WHERE cdCaixa = 900200"_s), 2);
                 EXPECT_EQ(Inteiro(u"SELECT cdCaixaStatus FROM tbCaixa WHERE cdCaixa = 900004"_s), 1);
                 EXPECT_EQ(Inteiro(u"SELECT cdCaixa FROM tbSaidaVolume WHERE cdVolume = 4"_s), 900200);
             }});
        c.push_back(
            {"SealsBoundToAVolume",
             [] { Executar(u"INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (4, 'VELHO')"_s); },
             [] {
                 // The list is the volume's complete set of seals: the old one is not on it and
                 // has to go, and a cut after its removal must bring it back.
                 TDataPacket p({{u"nrLacre"_s, ftString, 50}, {u"Erro"_s, ftInteger}});
                 p.AppendRow({u"L900001"_s, 0});
                 p.AppendRow({u"L900002"_s, 0});
                 TSaidaVolume::PegarVolume(u"4"_s)->VincularLacres(p);
             },
             0,
             [] {
                 EXPECT_EQ(
                     Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeLacre WHERE cdVolume = 4 AND nrLacre <> "
                             u"'VELHO'"_s),
                     2);
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeLacre WHERE nrLacre = 'VELHO'"_s), 0);
             }});
        // ------------------------------------------------ transit equipment
        c.push_back({"NewTransitEquipment",
                     {},
                     [] {
                         TEquiptoTransit equipamento(0, u"CARRINHO NOVO"_s, 8, TCaixaTipo::PegarTipoCaixa(1));
                         THistorico h = H(80);
                         equipamento.Salvar(h);
                     },
                     1,
                     [] {
                         // The new code is expected to be 5, so this check depends on the codes
                         // the demo uses. The runs that were cut before it may not have left a row
                         // behind either.
                         EXPECT_EQ(Inteiro(u"SELECT QtdeCxa FROM TbEquiptoTransitavel WHERE CdEquipto = 5 "
                                           u"AND NmEquipto = 'CARRINHO NOVO'"_s),
                                   8);
                     }});
        c.push_back({"TransitEquipmentChange",
                     {},
                     [] {
                         const auto equipamento = TEquiptoTransit::Pesquisar(3);
                         equipamento->setQtdeCxa(30);
                         THistorico h = H(80);
                         equipamento->Salvar(h);
                     },
                     1,
                     [] {
                         EXPECT_EQ(Inteiro(u"SELECT QtdeCxa FROM TbEquiptoTransitavel WHERE CdEquipto = 3"_s),
                                   30);
                     }});
        // A history is passed in, but the deletion of transit equipment is expected to write no
        // audit row, while creating and changing it write one each.
        c.push_back({"TransitEquipmentDelete",
                     {},
                     [] {
                         THistorico h = H(80);
                         TEquiptoTransit::Excluir(1, h);
                     },
                     0,
                     [] {
                         EXPECT_EQ(
                             Inteiro(u"SELECT COUNT(*) FROM TbEquiptoTransitavel WHERE CdEquipto = 1"_s), 0);
                     }});
        // ------------------------------------------------ separation stations
        c.push_back({"StationSave",
                     {},
                     [] {
                         // A station is loaded by its number as text, with the leading zero, and
                         // its name is the only thing changed.
                         auto e = TEstacao::PegarEstacao(u"02"_s);
                         e->setNome(u"192.168.0.53"_s);
                         e->Salvar();
                     },
                     0,
                     [] {
                         EXPECT_EQ(
                             Valor(u"SELECT nmEstacao FROM tbEstacao WHERE nrEstacao = '02'"_s).toString(),
                             u"192.168.0.53"_s);
                     }});
        c.push_back(
            {"NewStation",
             {},
             [] {
                 // No key is set, so the station is new; its number must come out exactly once
                 // after the repeated runs.
                 TEstacao e;
                 e.setNumero(u"09"_s);
                 e.setNome(u"ESTAÇÃO 09"_s);
                 e.Salvar();
             },
             0,
             [] { EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEstacao WHERE nrEstacao = '09'"_s), 1); }});
        // Station 1 keeps client 1 (now red), lets client 2 go and takes client 3.
        c.push_back(
            {"StationClients",
             {},
             [] {
                 // The list is the station's complete set of clients. Client 2 is not on it and is
                 // therefore taken off, leaving 2 rows.
                 TDataPacket p({{u"cdCliente"_s, ftInteger}, {u"Cor"_s, ftInteger}});
                 p.AppendRow({1, 255});
                 p.AppendRow({3, TEstacao::CorBranca});
                 TEstacao::PegarEstacao(u"01"_s)->SalvarClientes(p);
             },
             0,
             [] {
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEstacaoCliente WHERE cdEstacao = 1"_s), 2);
                 EXPECT_EQ(Inteiro(u"SELECT Cor FROM tbEstacaoCliente WHERE cdCliente = 1"_s), 255);
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEstacaoCliente WHERE cdCliente = 2"_s), 0);
             }});
        c.push_back(
            {"StationDelete",
             [] {
                 Executar(u"INSERT INTO tbEstacao (cdEstacao, nrEstacao, nmEstacao) VALUES (9, '99', "
                          u"'SEM USO')"_s);
                 // A row that hangs on the station, which has to be deleted with it.
                 Executar(u"INSERT INTO tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) VALUES (9, 700001)"_s);
             },
             [] {
                 THistorico h = H(54);
                 TEstacao::Excluir(9, h);
             },
             1,
             [] {
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEstacao WHERE cdEstacao = 9"_s), 0);
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEstacaoUltimaSeparacao WHERE cdEstacao = 9"_s),
                           0);
             }});
        // Volume 9 of the cross-docking order 700007 back in separation with its count; the
        // station's last separation replaced by that order.
        c.push_back(
            {"StationSeparationFinished",
             [] {
                 Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 3 WHERE cdVolume = 9"_s);
                 Executar(u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, "
                          u"cdEndereco, qtSolicitada, qtConferida) VALUES (9, 3, 2, NULL, 24, 20)"_s);
             },
             [] {
                 // The volumes to finish are passed with their orders; the order is what is noted
                 // as the station's last separation.
                 TDataPacket p({{u"cdVolume"_s, ftLargeint}, {u"cdSaida"_s, ftLargeint}});
                 p.AppendRow({9, 700007});
                 THistorico h = H(30);
                 TEstacao::PegarEstacao(u"01"_s)->FinalizarSeparacao(p, h, false);
             },
             2,
             [] {
                 EXPECT_EQ(StatusDoVolume(9), CodigoDe(StatusVolume::Conferido));
                 // Still a single row, and now with order 700007: the earlier entry is replaced
                 // and not added to.
                 EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEstacaoUltimaSeparacao WHERE cdEstacao = 1"_s),
                           1);
                 EXPECT_EQ(Inteiro(u"SELECT cdSaida FROM tbEstacaoUltimaSeparacao WHERE cdEstacao = 1"_s),
                           700007);
             }});
        // ------------------------------------------------ address logistic data (demo codes 1 and 3)
        c.push_back({"NewAddressLogisticData",
                     {},
                     [] {
                         // Saved under code 5, the next one in the demo's data, and stored as
                         // active with status 1.
                         TEnderecoLogistico logistico(0, 3, u"PORTA PALETE"_s, 800000, 120, 110, 100, 0, true,
                                                      true);
                         THistorico h = H(80);
                         logistico.Salvar(h);
                     },
                     1,
                     [] {
                         EXPECT_EQ(Inteiro(u"SELECT Peso FROM TbEnderecoDadosLogistico WHERE Codigo = 5 "
                                           u"AND Descricao = 'PORTA PALETE' AND Status = 1"_s),
                                   800000);
                     }});
        c.push_back({"AddressLogisticDataChange",
                     {},
                     [] {
                         // The record is loaded and one field changed; the check also asks for
                         // status 1, so a change that deactivated the row would read 0.
                         const auto logistico = TEnderecoLogistico::Pesquisar(3);
                         logistico->setPeso(20000);
                         THistorico h = H(80);
                         logistico->Salvar(h);
                     },
                     1,
                     [] {
                         EXPECT_EQ(Inteiro(u"SELECT Peso FROM TbEnderecoDadosLogistico WHERE Codigo = 3 "
                                           u"AND Status = 1"_s),
                                   20000);
                     }});
        c.push_back({"AddressLogisticDataDelete",
                     {},
                     [] {
                         THistorico h = H(80);
                         TEnderecoLogistico::Excluir(1, h);
                     },
                     1,
                     [] {
                         EXPECT_EQ(
                             Inteiro(u"SELECT COUNT(*) FROM TbEnderecoDadosLogistico WHERE Codigo = 1"_s), 0);
                     }});
        return c;
    }();
    return casos;
}

// ---------------------------------------------------------------- the proof

class TudoOuNada : public BancoComModulos,
                   public ::testing::WithParamInterface<std::tuple<std::size_t, TTipo>>
{
protected:
    // The order matters: the base opens the database, the demo fills it, the waits are switched
    // off, and the case's own rows come last because they build on the demo. No cut is armed yet,
    // so none of this is counted.
    void SetUp() override
    {
        BancoComModulos::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so it has to be looked at
        // here before the database is used.
        if (HasFatalFailure())
            return;
        ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
        // The waits after a failed volume operation are skipped.
        TSaidaVolume::DefinirEspera([](int) {});
        // The wait is shared by the whole program, so its value is kept and given back in
        // TearDown. At 0, the many repeated tries of the cut reservations take no time.
        FEsperaReserva = TEstoqueReserva::EsperaAposFalha();
        TEstoqueReserva::setEsperaAposFalha(0);
        if (Caso().Preparar)
            Caso().Preparar();
    }
    void TearDown() override
    {
        // Comes first, so that a cut still armed by a test that ended early cannot strike the
        // statements of the clean-up.
        TFalhaInjetada::Desarmar();
        TSaidaVolume::DefinirEspera({});
        TEstoqueReserva::setEsperaAposFalha(FEsperaReserva);
        BancoComModulos::TearDown();
    }
    // The parameter holds an index and not the case itself, which keeps the parameter simple to
    // copy and print.
    static const TCaso& Caso() { return Casos()[std::get<0>(GetParam())]; }
    static TTipo Tipo() { return std::get<1>(GetParam()); }

    // A database as at the start of the case, after a run that kept its first step.
    void Recomecar()
    {
        // Runs the whole cycle again, the case's preparation included. A snapshot or an audit
        // count taken before no longer describes this database, so the caller has to take both
        // anew.
        TearDown();
        SetUp();
    }

    // The loop of the operations with a second step after the commit (see the top).
    void ProvarComPassoPosterior(const TCaso& caso, TTipo tipo)
    {
        const QStringList tabelas = TabelasDoBanco(Conexao());
        // The state each failed run is compared with. It stays valid as long as the runs are
        // undone, and is renewed after a fresh start.
        QString antes = FotografiaDoBanco(Conexao(), tabelas);
        int historicos = ContarHistoricos(Conexao());
        // k is the statement to cut. An operation of 12 statements is cut in the runs 1 to 12, and
        // run 13 passes without a cut and ends the proof. The bound stops an operation whose
        // number of statements keeps growing.
        for (int k = 1; k <= 500; ++k) {
            TFalhaInjetada::Armar(k, tipo, caso.Posterior->Vezes);
            QString erro;
            bool falhou = false;
            try {
                caso.Operacao();
            } catch (const Exception& e) {
                falhou = true;
                erro = e.Message();
            }
            // Read before the cut is disarmed, and disarmed before the first check, so that the
            // checks' own queries are not hit.
            const bool disparou = TFalhaInjetada::Disparou();
            TFalhaInjetada::Desarmar();
            // The operation ended before statement k, so this run was not disturbed: it must
            // succeed, with its audit rows and its effects.
            if (!disparou) {
                EXPECT_FALSE(falhou) << erro.toStdString();
                // The difference from the count at the last start, so audit rows of the demo and
                // of the preparation do not enter.
                if (caso.Historicos >= 0) {
                    EXPECT_EQ(ContarHistoricos(Conexao()) - historicos, caso.Historicos);
                }
                if (caso.Conferir)
                    caso.Conferir();
                return;
            }
            // The cut struck and the operation still succeeded, which only cases with Absorve may
            // do. All effects must be there, as if nothing had happened.
            if (!falhou && caso.Posterior->Absorve) {
                // Survived: the whole operation is there.
                EXPECT_FALSE(Conexao().InTransaction()) << "statement " << k;
                if (caso.Conferir)
                    caso.Conferir();
                if (HasFailure())
                    return;
                // The operation has done its work on this database, so the next cut needs a fresh
                // one. k goes on counting.
                Recomecar();
                antes = FotografiaDoBanco(Conexao(), tabelas);
                historicos = ContarHistoricos(Conexao());
                continue;
            }
            // A success reported in spite of the cut, by an operation that is not allowed to
            // survive one.
            EXPECT_TRUE(falhou) << "statement " << k << " failed and the operation reported success";
            // The connection's own flag and the server's view are both asked: a transaction could
            // be closed for the program and still be open on the server, holding its locks.
            EXPECT_FALSE(Conexao().InTransaction()) << "statement " << k;
            EXPECT_FALSE(TransacaoAbertaNoServidor(Conexao())) << "statement " << k;
            // The usual lost-connection text is demanded only for that kind of cut, and not from
            // the operations that word it themselves.
            if (tipo == TTipo::QuedaDeConexao && !caso.MensagemPropria) {
                EXPECT_TRUE(erro.contains(QString::fromUtf16(TConexao::MensagemErroConexao)))
                    << "statement " << k << ": " << erro.toStdString();
            }
            // Tries the next piece of work on the same connection; an empty answer means that it
            // went well, otherwise it holds the error.
            const QString proxima = ProximaOperacao(Conexao());
            EXPECT_TRUE(proxima.isEmpty()) << "statement " << k << ": " << proxima.toStdString();
            // Undone completely: the database can serve the next cut as it is, without loading the
            // demo again.
            if (FotografiaDoBanco(Conexao(), tabelas) == antes)
                continue;
            // The first step stays: the failure must be the second step's, and said so.
            EXPECT_TRUE(caso.Posterior->Reconhecer && caso.Posterior->Reconhecer(erro))
                << "statement " << k << " failed (" << erro.toStdString()
                << ") and part of the operation was kept";
            // What was kept must be the complete first step, so the case's own check applies to
            // it. The audit count is not compared here, because the step that failed may be the
            // one that writes it.
            if (caso.Conferir)
                caso.Conferir();
            // Stops at the first failure: the next runs would start over from a fresh database and
            // repeat the same complaint for many statements.
            if (HasFailure())
                return;
            Recomecar();
            antes = FotografiaDoBanco(Conexao(), tabelas);
            historicos = ContarHistoricos(Conexao());
        }
        ADD_FAILURE() << "the operation made more than 500 statements";
    }

private:
    // The reservation's wait as it was before the test.
    int FEsperaReserva = 0;
};

// Picks the proof by the case: operations with a second step after their commit need the loop
// above, which tolerates a kept first step; the others go to the common proof, where each cut must
// leave nothing.
TEST_P(TudoOuNada, EveryStatementCut)
{
    const TCaso& caso = Caso();
    if (caso.Posterior) {
        ProvarComPassoPosterior(caso, Tipo());
        return;
    }
    TOpcoesTudoOuNada opcoes;
    opcoes.Historicos = caso.Historicos;
    opcoes.ConexaoNoInicio = false;
    // Cases with their own wording are excused from the message, not from the rest.
    opcoes.ConferirMensagemDeConexao = !caso.MensagemPropria;
    opcoes.ConferirConexao = true;
    const int comandos = ProvarTudoOuNada(Conexao(), Tipo(), caso.Operacao, opcoes);
    // The number of statements found. With 0 the operation would not have reached the database,
    // and the proof would have shown nothing.
    EXPECT_GE(comandos, 1);
    // The proof ends with the run that went through, so its effects are in the database now. After
    // a failure they are not looked at, as they would only add noise.
    if (caso.Conferir && !HasFailure())
        caso.Conferir();
}

std::string NomeDoCaso(const ::testing::TestParamInfo<std::tuple<std::size_t, TTipo>>& info)
{
    // Joins the case's name and the kind of cut, as in NewUser_Refused and NewUser_LostConnection,
    // so one case can be picked by a filter and does not change its name when the list is
    // reordered.
    return std::string(Casos()[std::get<0>(info.param)].Nome) +
           (std::get<1>(info.param) == TTipo::Erro ? "_Refused" : "_LostConnection");
}

// Each case is paired with both kinds of cut, giving twice as many tests as cases. Range leaves
// out its end, so the last index is the size less one.
INSTANTIATE_TEST_SUITE_P(Operacoes, TudoOuNada,
                         ::testing::Combine(::testing::Range(std::size_t{0}, Casos().size()),
                                            ::testing::Values(TTipo::Erro, TTipo::QuedaDeConexao)),
                         NomeDoCaso);

// ---------------------------------------------------------------- the expedition's retries

// A lock conflict on the first try of the expedition batch, whichever statement meets it, and
// a clean second try: no error, the volume in expedition with one audit row.
class ExpedicaoOcupada : public BancoComModulos, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
        // Notes the waits instead of sleeping, so the test is quick and can check how often and
        // how long the operation meant to wait.
        TSaidaVolume::DefinirEspera([this](int ms) { Esperas << ms; });
    }
    void TearDown() override
    {
        TFalhaInjetada::Desarmar();
        // The function set above holds a pointer to this fixture; left in place, it would be
        // called after the fixture is gone.
        TSaidaVolume::DefinirEspera({});
        BancoComModulos::TearDown();
    }
    QList<int> Esperas;
};

TEST_P(ExpedicaoOcupada, TheSecondTrySucceedsWithoutError)
{
    const int k = GetParam();
    // Loaded before the conflict is armed, so that k counts the statements of the expedition and
    // not those of reading the volume.
    auto v = TSaidaVolume::PegarVolume(u"5"_s);
    THistorico h = H(30);
    TFalhaInjetada::Armar(k, TTipo::Ocupado, 1);
    QString erro;
    try {
        v->RegistrarEmExpedicao(h);
    } catch (const Exception& e) {
        erro = e.Message();
    }
    // If the operation made fewer than k statements, the conflict was never met and the other
    // checks would pass without proving a retry.
    EXPECT_TRUE(TFalhaInjetada::Disparou()) << "statement " << k;
    TFalhaInjetada::Desarmar();
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(StatusDoVolume(5), CodigoDe(StatusVolume::EmExpedicao));
    EXPECT_EQ(Historicos(30, 5), 1);
    // Exactly one wait of 1000 ms: the first try failed and the second went through. An empty list
    // would mean that no retry took place, two entries that the second try failed as well.
    EXPECT_EQ(Esperas, QList<int>{1000});
    EXPECT_FALSE(Conexao().InTransaction());
}

// Positions spread over the operation. Each has to lie within its number of statements, otherwise
// the check that the conflict was met fails.
INSTANTIATE_TEST_SUITE_P(Tentativas, ExpedicaoOcupada, ::testing::Values(1, 2, 3, 5, 8));

// A lock conflict anywhere in the start of a separation with its reservation (the holds, the
// reservation, the status change, the commit) runs the whole start again: no error, the volume
// started once, its lot rows reserved once.
class InicioOcupado : public BancoComModulos, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
        // The length and number of waits are not of interest here, so they are dropped.
        TSaidaVolume::DefinirEspera([](int) {});
    }
    void TearDown() override
    {
        TFalhaInjetada::Desarmar();
        TSaidaVolume::DefinirEspera({});
        BancoComModulos::TearDown();
    }
};

TEST_P(InicioOcupado, TheStartIsRunAgainWhole)
{
    const int k = GetParam();
    // The units asked on the product lines, read before the start, as the measure for the lot rows
    // afterwards.
    const int pedido = Inteiro(u"SELECT SUM(qtSolicitada) FROM tbSaidaVolumeProduto WHERE cdVolume = 11"_s);
    auto v = TSaidaVolume::PegarVolume(u"11"_s);
    THistorico h = H(30);
    TFalhaInjetada::Armar(k, TTipo::Ocupado, 1);
    QString erro;
    try {
        v->RegistrarInicializado(h, true, false);
    } catch (const Exception& e) {
        erro = e.Message();
    }
    EXPECT_TRUE(TFalhaInjetada::Disparou()) << "statement " << k;
    TFalhaInjetada::Desarmar();
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(StatusDoVolume(11), CodigoDe(StatusVolume::EmSeparacao));
    // The object in memory must follow too: after the failed try and the repeated one it has to
    // show the status that is stored.
    EXPECT_EQ(v->CodigoStatus(), CodigoDe(StatusVolume::EmSeparacao));
    EXPECT_EQ(Historicos(30, 11), 1);
    EXPECT_EQ(LotesSemReserva(11), 0);
    // A second try on top of lot rows left by the first would double this sum; a try that reserved
    // only part of the lots would fall short of it.
    EXPECT_EQ(Inteiro(u"SELECT SUM(qtSolicitada) FROM tbSaidaVolumeLote WHERE cdVolume = 11"_s), pedido);
    EXPECT_FALSE(Conexao().InTransaction());
}

// Reaches further into the operation than the expedition's positions do, to 13, so that the
// reservation and the steps after it are met as well.
INSTANTIATE_TEST_SUITE_P(Tentativas, InicioOcupado, ::testing::Values(1, 2, 3, 4, 5, 8, 13));
} // namespace
