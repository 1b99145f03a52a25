// Outbound volumes on both backends: loading a volume by its code or "order.number", the
// lookups, the central status change (history, box, order status, audit row, failure), the
// plain transitions and the volume's lists.
#include "apoio_saida.h"

#include "frame/uFuncao.h"
#include "frame/uTParametro.h"
#include "masterdata/uStatusCaixa.h"
#include "outbound/uTCaixa.h"
#include "masterdata/uTCaixaTipo.h"
#include "masterdata/uTCliente.h"
#include "outbound/uTSaida.h"
#include "outbound/uTSaidaVolume.h"
#include "support/uErroTeste.h"
#include "support/uTudoOuNada.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoEstoque.h"
#include "masterdata/uStatusSaida.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

class VolumeTest : public BancoSaidas
{
protected:
    void SetUp() override
    {
        // The base goes first, as S is used right after it. Order 1000 then gets two printed
        // volumes, so that a test can change one while the other still weighs in the order's
        // status.
        BancoSaidas::SetUp();
        S->Saida(1000, 15, QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        S->Volume(5000, 1000, 1, CodigoDe(StatusVolume::Impresso));
        // Product 1 with 12 units requested, none attended yet and a package of 12.
        S->VolumeProduto(5000, 1, 12, 0, 12);
        S->Volume(5001, 1000, 2, CodigoDe(StatusVolume::Impresso));
    }
    QStringList HistoricoDoVolume(qint64 volume) const
    {
        // S->Linhas joins the fields with a bar, so status 2 set by user 1 reads "2|1".
        return S->Linhas(u"SELECT cdVolumeStatus, cdUsuario FROM tbSaidaVolumeHistorico WHERE cdVolume = :v "
                         u"ORDER BY cdVolumeStatus, cdUsuario"_s,
                         {volume});
    }
};

TEST_F(VolumeTest, PegarVolumeByCodeOrByOrderAndNumber)
{
    struct Caso
    {
        QString codigo;
        qint64 volume; // 0: refused with the message
        QString mensagem;
    };
    // Two kinds of refusal are kept apart: a text that is neither a number nor two numbers around
    // one dot is an invalid code, while "9999" and "1000.3" are well formed but match no volume.
    // Blanks around a code are ignored.
    const QList<Caso> casos{
        {u"5001"_s, 5001, {}},
        {u" 5000 "_s, 5000, {}},
        {u"1000.2"_s, 5001, {}},
        {u"1000.1"_s, 5000, {}},
        {u""_s, 0, u"Código Inválido!"_s},
        {u"   "_s, 0, u"Código Inválido!"_s},
        {u"1000."_s, 0, u"Código Inválido!"_s},
        {u".1"_s, 0, u"Código Inválido!"_s},
        {u"abc"_s, 0, u"Código Inválido!"_s},
        {u"1000.2.1"_s, 0, u"Código Inválido!"_s},
        {u"1000.x"_s, 0, u"Código Inválido!"_s},
        {u"9999"_s, 0, u"Código do Volume não encontrado!"_s},
        {u"1000.3"_s, 0, u"Código do Volume não encontrado!"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.toStdString());
        if (c.volume == 0) {
            // PegarVolume raises for each refused text and does not return an empty pointer, so
            // the message is what can be compared.
            EXPECT_EQ(Erro([&] { TSaidaVolume::PegarVolume(c.codigo); }), c.mensagem);
            continue;
        }
        auto v = TSaidaVolume::PegarVolume(c.codigo);
        EXPECT_EQ(v->Codigo(), c.volume);
        // Both ways in must give the same object: "5001" and "1000.2" lead to volume 5001, number
        // 2 of order 1000.
        EXPECT_EQ(v->CodigoSaida(), 1000);
        EXPECT_EQ(v->Numero(), c.volume == 5000 ? 1 : 2);
        EXPECT_EQ(v->CodigoStatus(), CodigoDe(StatusVolume::Impresso));
    }
}

// The volume window's reading in one statement against the volume, its status, box type,
// order and client read one by one, as the window read them before.
class VolumeExibido : public VolumeTest
{
protected:
    static TSaidaVolumeExibido UmAUm(const QString& codigo)
    {
        TSaidaVolumeExibido e;
        // Raises on a bad or unknown code before anything else is read, so that refusal takes
        // precedence over a missing parameter.
        e.Volume = TSaidaVolume::PegarVolume(codigo);
        TSaidaVolume& volume = *e.Volume;
        // The picking mask comes before the pallet mask, and both before the order. When several
        // parameters are missing, this sequence decides which refusal is raised, and the single
        // reading is compared with it.
        e.MascaraPicking = TParametro::PegarParametro(u"endMascaraPicking"_s);
        e.MascaraPallet = TParametro::PegarParametro(u"endMascaraPallet"_s);
        if (const TSaidaVolumeStatus* status = volume.Status())
            e.Status = status->Nome();
        // -1 means that the volume has no box type. 0 is a real type, that of a closed case, so
        // the test has to let it through.
        if (volume.CodigoTipoCaixa() >= 0)
            if (const TCaixaTipo* tipo = volume.TipoCaixa()) {
                e.TipoCaixa = tipo->Nome();
                e.PesoCaixa = tipo->Peso();
            }
        TSaida* saida = volume.Saida();
        // Without an order the remaining fields keep their initial values; the volume, status and
        // box read so far are still returned.
        if (!saida)
            return e;
        e.CodigoSaida = QString::number(saida->Codigo());
        e.DataSaida = saida->Data();
        e.Documento = saida->Documento();
        // A negative client code stands for hidden client data. PegarCliente turns it into the
        // client to show, with code 0 and the hidden name, and the order's own client is not read.
        if (saida->CodigoCliente() < 0) {
            const auto oculto = TCliente::PegarCliente(saida->CodigoCliente());
            e.CodigoCliente = QString::number(oculto->Codigo());
            e.NomeCliente = oculto->Nome();
        } else if (const TCliente* cliente = saida->CodigoCliente() > 0 ? saida->Cliente() : nullptr) {
            e.CodigoCliente = QString::number(cliente->Codigo());
            e.NomeCliente = cliente->Nome();
        }
        // An order of client 0 reaches this point with the client's code and name still empty,
        // since neither branch above applies.
        return e;
    }
    // The two readings of the volume give the same, or the same refusal.
    static void Conferir(const QString& codigo)
    {
        SCOPED_TRACE(codigo.toStdString());
        TSaidaVolumeExibido antes;
        // An accepted code gives an empty text here, so comparing the two texts also catches the
        // case where just one of the readings refuses.
        const QString recusaAntes = Erro([&] { antes = UmAUm(codigo); });
        TSaidaVolumeExibido junto;
        const QString recusa = Erro([&] { junto = TSaidaVolume::PegarVolumeExibido(codigo); });
        EXPECT_EQ(recusa, recusaAntes);
        // One pointer set and the other null would make the comparisons below read through null,
        // so the helper stops at that difference.
        ASSERT_EQ(junto.Volume == nullptr, antes.Volume == nullptr);
        // Both readings refused the code, with the same message as checked above, and there are no
        // fields to compare.
        if (!junto.Volume)
            return;
        // The volumes are compared field by field, as the two pointers lead to separate objects.
        EXPECT_EQ(junto.Volume->Codigo(), antes.Volume->Codigo());
        EXPECT_EQ(junto.Volume->Numero(), antes.Volume->Numero());
        EXPECT_EQ(junto.Volume->CodigoStatus(), antes.Volume->CodigoStatus());
        EXPECT_EQ(junto.Volume->CodigoSaida(), antes.Volume->CodigoSaida());
        EXPECT_EQ(junto.Volume->CodigoTipoCaixa(), antes.Volume->CodigoTipoCaixa());
        EXPECT_EQ(junto.Volume->CodigoCaixa(), antes.Volume->CodigoCaixa());
        EXPECT_EQ(junto.Status, antes.Status);
        EXPECT_EQ(junto.TipoCaixa, antes.TipoCaixa);
        EXPECT_EQ(junto.PesoCaixa, antes.PesoCaixa);
        EXPECT_EQ(junto.CodigoSaida, antes.CodigoSaida);
        EXPECT_EQ(junto.DataSaida, antes.DataSaida);
        EXPECT_EQ(junto.Documento, antes.Documento);
        EXPECT_EQ(junto.CodigoCliente, antes.CodigoCliente);
        EXPECT_EQ(junto.NomeCliente, antes.NomeCliente);
        EXPECT_EQ(junto.MascaraPicking, antes.MascaraPicking);
        EXPECT_EQ(junto.MascaraPallet, antes.MascaraPallet);
    }
};

TEST_F(VolumeExibido, TheVolumeWithItsStatusBoxOrderAndClientInOneReading)
{
    S->CaixaTipo(5, u"CAIXA GRANDE"_s, 72000, 300);
    S->Caixa(500, 5, CodigoDe(StatusCaixa::Ocupada));
    // Volume 3 of the order, with box type 5 and box 500, so each part of the reading has a value
    // of its own to show.
    S->Volume(5002, 1000, 3, CodigoDe(StatusVolume::EmSeparacao), 5, 500);
    const TSaidaVolumeExibido e = TSaidaVolume::PegarVolumeExibido(u"1000.3"_s);
    EXPECT_EQ(e.Volume->Codigo(), 5002);
    EXPECT_EQ(e.Volume->CodigoCaixa(), 500);
    EXPECT_EQ(e.Status, u"Em Separação"_s);
    EXPECT_EQ(e.TipoCaixa, u"CAIXA GRANDE"_s);
    // The weight is that of the box type, 300, and not of the volume's products.
    EXPECT_EQ(e.PesoCaixa, 300.0);
    EXPECT_EQ(e.CodigoSaida, u"1000"_s);
    EXPECT_EQ(e.DataSaida, QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    EXPECT_EQ(e.CodigoCliente, u"15"_s);
    EXPECT_EQ(e.NomeCliente, u"FARMÁCIA CENTRAL"_s);
    // The masks belong to the installation's parameters and not to the volume; they come along so
    // that the caller needs no further reading.
    EXPECT_EQ(e.MascaraPicking, TParametro::PegarParametro(u"endMascaraPicking"_s));
    EXPECT_EQ(e.MascaraPallet, TParametro::PegarParametro(u"endMascaraPallet"_s));

    // An order of client 0 shows no client; a client without route changes nothing here.
    S->Cliente(0, u"SEM CLIENTE"_s, 4);
    // Client 0 has a row with a name by now, so the empty fields expected below come from the code
    // being 0 and not from a client that could not be found.
    S->Saida(1001, 0, QDateTime(QDate(2024, 3, 2), QTime(9, 0)), 1, CodigoDe(StatusSaida::Aberta), u"NF-1"_s);
    S->Volume(5003, 1001, 1, CodigoDe(StatusVolume::Processado));
    S->Saida(1002, 16, QDateTime(QDate(2024, 3, 2), QTime(9, 0)));
    S->Volume(5004, 1002, 1, CodigoDe(StatusVolume::Cancelado));
    const TSaidaVolumeExibido semCliente = TSaidaVolume::PegarVolumeExibido(u"5003"_s);
    EXPECT_EQ(semCliente.CodigoSaida, u"1001"_s);
    EXPECT_EQ(semCliente.Documento, u"NF-1"_s);
    EXPECT_EQ(semCliente.CodigoCliente, QString());
    EXPECT_EQ(semCliente.NomeCliente, QString());
    // The list mixes codes, "order.number" texts and refused ones, so values and refusals are both
    // held against the separate reads.
    for (const QString& codigo :
         {u"5000"_s, u"1000.2"_s, u"5002"_s, u"5003"_s, u"1002.1"_s, u"9999"_s, u"1000.9"_s, u"abc"_s, u""_s})
        Conferir(codigo);

    // Hidden client data: code 0 and the hidden name.
    S->Parametro(u"saiExibirDadosCliente"_s, u"0"_s);
    // Volume 5000 belongs to client 15, whose code and name were shown before the parameter
    // changed; now neither may appear.
    const TSaidaVolumeExibido oculto = TSaidaVolume::PegarVolumeExibido(u"5000"_s);
    EXPECT_EQ(oculto.CodigoCliente, u"0"_s);
    EXPECT_EQ(oculto.NomeCliente, TCliente::NomeOculto());
    // Also with the data hidden, an order of client 0 must give the same in both readings.
    for (const QString& codigo : {u"5000"_s, u"5003"_s, u"1002.1"_s})
        Conferir(codigo);

    // A parameter missing is refused as reading it alone refuses it.
    for (const char16_t* nome : {u"saiExibirDadosCliente", u"endMascaraPallet", u"endMascaraPicking"}) {
        S->Executar(u"DELETE FROM tbParametro WHERE nmParametro = :n"_s, {QString::fromUtf16(nome)});
        Conferir(u"5000"_s);
        Conferir(u"5003"_s);
    }
}

// An order's cancellation cancels the volumes not yet loaded (and those under reconference);
// the warning before a volume's cancellation follows its status.
TEST_F(VolumeTest, CancellationRulesFollowTheVolumeStatus)
{
    using S = StatusVolume;
    // The reconference statuses lie apart from the others, Em Reconferência being 101 where
    // Impresso is 2, so each status is tested by name.
    for (const S s : {S::Processado, S::Impresso, S::EmSeparacao, S::Separado, S::EmConferencia, S::Conferido,
                      S::EmExpedicao, S::EmReconferencia, S::Reconferido})
        EXPECT_TRUE(TSaidaVolumeStatus::CanceladoComASaida(CodigoDe(s))) << CodigoDe(s);
    // Once a volume is loaded, delivered or already cancelled, the order's cancellation leaves it
    // alone.
    for (const S s : {S::Carregado, S::EmTransito, S::Entregue, S::Cancelado})
        EXPECT_FALSE(TSaidaVolumeStatus::CanceladoComASaida(CodigoDe(s))) << CodigoDe(s);

    // Nothing has been picked at these statuses, so no goods have to go back and there is no
    // warning.
    for (const S s : {S::Processado, S::Impresso})
        EXPECT_TRUE(TSaidaVolumeStatus::AvisoDeCancelamento(CodigoDe(s)).isEmpty()) << CodigoDe(s);
    // The goods are already at dispatch, so they go to the waiting area and not back to their
    // address. The line break inside the message is a lone carriage return and is part of the
    // expected text.
    EXPECT_EQ(TSaidaVolumeStatus::AvisoDeCancelamento(CodigoDe(S::EmExpedicao)),
              u"Após CANCELAR este VOLUME os produtos deverão ser \rencaminhados para ÁREA DE ESPERA"_s);
    // A sample of the statuses with goods picked or checked; here the warning sends them back to
    // the address of origin.
    for (const S s : {S::EmSeparacao, S::Conferido, S::Carregado, S::EmReconferencia})
        EXPECT_EQ(TSaidaVolumeStatus::AvisoDeCancelamento(CodigoDe(s)),
                  u"Após CANCELAR este VOLUME os produtos Separados e/ou Conferidos\rdeverão voltar para "
                  u"endereço de Origem(ou INVENTARIAR)"_s)
            << CodigoDe(s);
}

TEST_F(VolumeTest, ObjectsAreLoadedOnFirstRead)
{
    S->CaixaTipo(1, u"CAIXA PLASTICA"_s, 20000, 300);
    S->Caixa(500, 1, CodigoDe(StatusCaixa::Ocupada));
    // Volume 5001 gets box 500 of type 1 directly in the table, before it is loaded below; the
    // other volume stays a closed case for the second half of the test.
    S->Executar(u"UPDATE tbSaidaVolume SET cdCaixaTipo = 1, cdCaixa = 500 WHERE cdVolume = 5001"_s);
    auto v = TSaidaVolume::PegarVolume(u"5001"_s);
    EXPECT_FALSE(v->CaixaFechada());
    EXPECT_EQ(v->CodigoCaixa(), 500);
    // The box brings its own status and type, so volume, box and box type form a chain in which
    // each object is reached through the previous one.
    ASSERT_NE(v->Caixa(), nullptr);
    EXPECT_EQ(v->Caixa()->Status().Codigo(), CodigoDe(StatusCaixa::Ocupada));
    EXPECT_EQ(v->Caixa()->Status().Nome(), u"Ocupada"_s);
    EXPECT_EQ(v->Caixa()->CodigoTipo(), 1);
    ASSERT_NE(v->Caixa()->Tipo(), nullptr);
    EXPECT_EQ(v->Caixa()->Tipo()->Nome(), u"CAIXA PLASTICA"_s);
    ASSERT_NE(v->TipoCaixa(), nullptr);
    EXPECT_EQ(v->TipoCaixa()->Peso(), 300);
    ASSERT_NE(v->Status(), nullptr);
    EXPECT_EQ(v->Status()->Nome(), u"Impresso"_s);
    ASSERT_NE(v->Saida(), nullptr);
    EXPECT_EQ(v->Saida()->Codigo(), 1000);
    // Taking the object away also resets its code, to 0 for a box, and the getter must then give
    // null instead of reading box 500 again.
    v->setCaixa(nullptr);
    EXPECT_EQ(v->CodigoCaixa(), 0);
    EXPECT_EQ(v->Caixa(), nullptr);

    v->setTipoCaixa(nullptr);
    // Here the reset value is -1, because 0 would turn the volume into a closed case.
    EXPECT_EQ(v->CodigoTipoCaixa(), -1);
    EXPECT_EQ(v->TipoCaixa(), nullptr);

    // A closed case has box type 0, a row of its own.
    auto fechado = TSaidaVolume::PegarVolume(u"5000"_s);
    // Type 0 gives an object while box 0 gives null: a closed case has a type, with code 0, but no
    // box of its own.
    EXPECT_TRUE(fechado->CaixaFechada());
    ASSERT_NE(fechado->TipoCaixa(), nullptr);
    EXPECT_EQ(fechado->TipoCaixa()->Codigo(), 0);
    EXPECT_EQ(fechado->CodigoCaixa(), 0);
    EXPECT_EQ(fechado->Caixa(), nullptr);
    // A direct lookup of an unknown box raises, unlike the null that a volume without a box gives.
    EXPECT_EQ(Erro([] { TCaixa::PegarCaixa(777); }), u"Código da Caixa não encontrado!"_s);
}

TEST_F(VolumeTest, StatusLookups)
{
    EXPECT_EQ(TSaidaVolumeStatus::PegarStatus(101)->Nome(), u"Em Reconferência"_s);
    // PegarStatus looks up the status itself and raises for a code that is none.
    EXPECT_EQ(Erro([] { TSaidaVolumeStatus::PegarStatus(12); }), u"Código do Status do Volume inválido!"_s);
    const auto atual = TSaidaVolume::GetVolumeStatus(5000);
    EXPECT_EQ(atual->Codigo(), 2);
    EXPECT_EQ(atual->Nome(), u"Impresso"_s);
    // GetVolumeStatus does not raise for an unknown volume: it returns a status with code 0 and no
    // name. A caller has to test the code, as the pointer is not null.
    const auto nenhum = TSaidaVolume::GetVolumeStatus(9999);
    EXPECT_EQ(nenhum->Codigo(), 0);
    EXPECT_TRUE(nenhum->Nome().isEmpty());
}

// Each plain transition sets its status from any status, with the user's history row, the
// audit row named after the status and the order's status recomputed.
TEST_F(VolumeTest, PlainTransitionsSetTheirStatusFromAnyStatus)
{
    struct Caso
    {
        const char* nome;
        // A pointer to the member function, so the same checks run for each transition.
        void (TSaidaVolume::*registrar)(THistorico&);
        StatusVolume status;
        QString nota;
        StatusSaida statusSaida; // with the other volume at Impresso
    };
    const QList<Caso> casos{
        {"RegistrarProcessado", &TSaidaVolume::RegistrarProcessado, StatusVolume::Processado, u"Processado"_s,
         StatusSaida::Aberta},
        {"RegistrarImpresso", &TSaidaVolume::RegistrarImpresso, StatusVolume::Impresso, u"Impresso"_s,
         StatusSaida::Impressa},
        {"RegistrarEmSeparacao", &TSaidaVolume::RegistrarEmSeparacao, StatusVolume::EmSeparacao,
         u"Em Separação"_s, StatusSaida::EmSeparacao},
        {"RegistrarEmConferencia", &TSaidaVolume::RegistrarEmConferencia, StatusVolume::EmConferencia,
         u"Em Conferência"_s, StatusSaida::EmSeparacao},
        {"RegistrarConferidoCrossDocking", &TSaidaVolume::RegistrarConferidoCrossDocking,
         StatusVolume::Conferido, u"Conferido"_s, StatusSaida::EmSeparacao},
    };
    // Starting from before, after and even from a cancelled volume shows that these transitions do
    // not look at the status they leave.
    for (const StatusVolume de :
         {StatusVolume::Processado, StatusVolume::EmExpedicao, StatusVolume::Cancelado}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nome) + " from " + std::to_string(CodigoDe(de)));
            S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = :s WHERE cdVolume = 5000"_s,
                        {CodigoDe(de)});
            // The rows of the previous round would otherwise stand beside the new ones, and the
            // lists below expect exactly one.
            S->Executar(u"DELETE FROM tbSaidaVolumeHistorico"_s);
            S->Executar(u"DELETE FROM tbHistorico"_s);
            // Loaded after the update, so the object starts with the status under test.
            auto v = TSaidaVolume::PegarVolume(u"5000"_s);
            THistorico h = Historico();
            (v.get()->*c.registrar)(h);
            EXPECT_EQ(S->StatusDoVolume(5000), CodigoDe(c.status));
            // The loaded object has to follow the table; a caller that goes on using it must not
            // see the old status.
            EXPECT_EQ(v->CodigoStatus(), CodigoDe(c.status));
            // The status object has to match the new code too, so one read earlier may not be
            // kept.
            EXPECT_EQ(v->Status()->Nome(), c.nota);
            EXPECT_EQ(HistoricoDoVolume(5000), QStringList{QString::number(CodigoDe(c.status)) + u"|1"_s});
            EXPECT_EQ(S->NotasDe(CodigoDe(Funcao::SaidasVolumes), 5000), QStringList{c.nota});
            // Status 1 on one volume and 2 on the other: lowest 1 of a normal order.
            EXPECT_EQ(S->StatusDaSaida(1000), CodigoDe(c.statusSaida));
        }
    }
}

TEST_F(VolumeTest, SameStatusRefreshesTheUsersHistoryRowAndStillAudits)
{
    const QDateTime antes(QDate(2024, 3, 1), QTime(8, 0));
    // Users 1 and 2 both have a row for this status. The change below is made by user 1, so the
    // second row shows whether the update is limited to the user.
    S->Historico(5000, CodigoDe(StatusVolume::Impresso), 1, antes);
    S->Historico(5000, CodigoDe(StatusVolume::Impresso), 2, antes);
    auto v = TSaidaVolume::PegarVolume(u"5000"_s);
    THistorico h = Historico();
    const QDateTime quando(QDate(2024, 3, 2), QTime(14, 15, 16));
    h.setDataHora(quando);
    v->AlterarStatus(StatusVolume::Impresso, h);
    EXPECT_EQ(S->StatusDoVolume(5000), CodigoDe(StatusVolume::Impresso));
    // The user alone identifies a row here, as volume 5000 is the one with history and each user
    // has one row.
    auto hora = [&](int usuario) {
        return S->Valor(u"SELECT DataHora FROM tbSaidaVolumeHistorico WHERE cdUsuario = :u"_s, {usuario})
            .toDateTime();
    };
    EXPECT_EQ(hora(1), quando);
    EXPECT_EQ(hora(2), antes);
    // Still two rows: a status repeated by the same user updates the time of the existing row
    // instead of adding a third.
    EXPECT_EQ(S->Contar(u"tbSaidaVolumeHistorico"_s), 2);
    EXPECT_EQ(S->NotasDe(CodigoDe(Funcao::SaidasVolumes), 5000), QStringList{u"Impresso"_s});
    // Without a time the server's time is taken.
    THistorico semHora = Historico();
    v->AlterarStatus(StatusVolume::Impresso, semHora);
    // The later of the two times comes from the server, which is past the fixed date in March
    // 2024.
    EXPECT_GT(hora(1), quando);
    // The audit is not merged: two changes to the same status leave two rows, while the history
    // row was reused.
    EXPECT_EQ(S->NotasDe(CodigoDe(Funcao::SaidasVolumes), 5000).size(), 2);
}

TEST_F(VolumeTest, ReconferenceCodesWriteOnlyTheAuditRow)
{
    for (const StatusVolume codigo : {StatusVolume::EmReconferencia, StatusVolume::Reconferido}) {
        auto v = TSaidaVolume::PegarVolume(u"5000"_s);
        THistorico h = Historico();
        // An observation given by the caller is kept as the audit text; in the tests above,
        // without one, the text is the status name.
        h.setObservacao(u"Reconferência do volume"_s);
        v->AlterarStatus(codigo, h);
        // The status stays at Impresso, so a volume under reconference keeps its place in the
        // normal sequence.
        EXPECT_EQ(S->StatusDoVolume(5000), CodigoDe(StatusVolume::Impresso));
        EXPECT_TRUE(HistoricoDoVolume(5000).isEmpty());
    }
    EXPECT_EQ(S->NotasDe(CodigoDe(Funcao::SaidasVolumes), 5000),
              (QStringList{u"Reconferência do volume"_s, u"Reconferência do volume"_s}));
}

TEST_F(VolumeTest, TransitAndDeliveryMoveTheBox)
{
    S->CaixaTipo(1, u"CAIXA PLASTICA"_s, 20000, 300);
    S->Caixa(500, 1, CodigoDe(StatusCaixa::Ocupada));
    S->Executar(u"UPDATE tbSaidaVolume SET cdCaixaTipo = 1, cdCaixa = 500 WHERE cdVolume = 5001"_s);
    auto caixa = [&] { return S->Valor(u"SELECT cdCaixaStatus FROM tbCaixa WHERE cdCaixa = 500"_s).toInt(); };
    auto v = TSaidaVolume::PegarVolume(u"5001"_s);
    THistorico h = Historico();
    // Loading does not move the box yet; its status first changes when the volume goes into
    // transit.
    v->AlterarStatus(StatusVolume::Carregado, h);
    EXPECT_EQ(caixa(), CodigoDe(StatusCaixa::Ocupada));
    v->AlterarStatus(StatusVolume::EmTransito, h);
    EXPECT_EQ(caixa(), CodigoDe(StatusCaixa::EmTransito));
    v->AlterarStatus(StatusVolume::Entregue, h);
    EXPECT_EQ(caixa(), CodigoDe(StatusCaixa::EmLoja));
    // A closed case has no box to move.
    auto fechado = TSaidaVolume::PegarVolume(u"5000"_s);
    // Volume 5000 is in transit now, and box 500, which belongs to the other volume, must stay at
    // the store.
    fechado->AlterarStatus(StatusVolume::EmTransito, h);
    EXPECT_EQ(caixa(), CodigoDe(StatusCaixa::EmLoja));
    // One volume is delivered and the other still in transit: for the order's status that is
    // already enough to be finished.
    EXPECT_EQ(S->StatusDaSaida(1000), CodigoDe(StatusSaida::Finalizada));
}

TEST_F(VolumeTest, FailedStatusChangeUndoesItsWorkWaitsAndRaises)
{
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        // The list of waits is shared by both kinds of failure, so it is emptied before each one
        // is counted.
        Esperas.clear();
        // The volume is loaded inside the action, so each run starts from the database and not
        // from an object left by a failed run.
        const int comandos = ProvarTudoOuNada(Conexao(), tipo, [&] {
            auto v = TSaidaVolume::PegarVolume(u"5000"_s);
            THistorico h = Historico();
            v->AlterarStatus(StatusVolume::EmExpedicao, h);
        });
        EXPECT_GE(comandos, 6);
        // Every failed run waited once, 1 s.
        EXPECT_EQ(Esperas, QList<int>(Esperas.size(), 1000));
        // The number of waits is tied to the number of commands. The margin of 2 allows for
        // failures that do not end in a wait, as the action also loads the volume before it
        // changes the status.
        EXPECT_GE(Esperas.size(), comandos - 2);
        // The status change has left its marks by now, so volumes, history, audit and order go
        // back to their starting values before the next kind of failure is tried.
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1"_s.arg(CodigoDe(StatusVolume::Impresso)));
        S->Executar(u"DELETE FROM tbSaidaVolumeHistorico"_s);
        S->Executar(u"DELETE FROM tbHistorico"_s);
        S->Executar(u"UPDATE tbSaida SET cdSaidaStatus = %1"_s.arg(CodigoDe(StatusSaida::Aberta)));
    }
}

TEST_F(VolumeTest, StatusChangeJoinsTheCallersTransaction)
{
    auto v = TSaidaVolume::PegarVolume(u"5000"_s);
    THistorico h = Historico();
    Conexao().BeginTrans();
    v->AlterarStatus(StatusVolume::EmSeparacao, h);
    // The change must not close a transaction it did not open; the caller still decides between
    // commit and rollback.
    EXPECT_TRUE(Conexao().InTransaction());
    Conexao().RollbackTrans();
    EXPECT_EQ(S->StatusDoVolume(5000), CodigoDe(StatusVolume::Impresso));
    // The audit row goes with the rollback as well, so no record remains of a change that did not
    // last.
    EXPECT_TRUE(S->NotasDe(CodigoDe(Funcao::SaidasVolumes), 5000).isEmpty());
}

TEST_F(VolumeTest, ListarItensGivesOneRowPerLotOrOneWithoutLot)
{
    // 9 attended units agree with the two lots below, 6 + 3, and the user gives the list a name to
    // show.
    S->Executar(u"UPDATE tbSaidaVolumeProduto SET qtAtendida = 9, CdUsuario = 1 WHERE cdVolume = 5000"_s);
    S->VolumeProduto(5000, 2, 6, 0, 6);
    S->VolumeLote(5000, 11, CodigoDe(TipoEstoque::Endereco), A, 6, 6);
    // The second address is of the other kind, so the two rows need different masks, and its 3 of
    // 6 units tell attended from requested.
    S->VolumeLote(5000, 12, CodigoDe(TipoEstoque::Endereco), B, 6, 3);
    auto v = TSaidaVolume::PegarVolume(u"5000"_s);
    const TDataPacket l = v->ListarItens();
    // Two rows for the lots of product 1 and one for product 2, which has no lot: a product
    // without lots must not drop out of the list.
    ASSERT_EQ(l.RecordCount(), 3);
    const QString picking = TParametro::PegarParametro(u"endMascaraPicking"_s);
    const QString pallet = TParametro::PegarParametro(u"endMascaraPallet"_s);
    EXPECT_EQ(l.AsString(0, u"nmLote"_s), u"L11"_s);
    EXPECT_EQ(l.AsString(0, u"nmEnderecoProduto"_s), u"010100001"_s);
    EXPECT_EQ(l.AsString(0, u"endMascaraPicking"_s), picking);
    // endMascara is the mask that fits the row's own address: the picking one for A and the pallet
    // one for B. The picking mask also has a field of its own.
    EXPECT_EQ(l.AsString(0, u"endMascara"_s), picking);
    EXPECT_EQ(l.AsString(1, u"endMascara"_s), pallet);
    EXPECT_EQ(l.AsInteger(1, u"cdEndereco"_s), B);
    EXPECT_EQ(l.AsInteger(1, u"qtAtendida"_s), 3);
    EXPECT_EQ(l.AsLargeInt(1, u"Peso"_s), 750);
    EXPECT_EQ(l.AsString(0, u"NmUsuario"_s), u"Administrador"_s);
    // Product 2 without lots: one row with the line's quantities and no address.
    EXPECT_EQ(l.AsInteger(2, u"cdProduto"_s), 2);
    // The lot stays null while the address becomes 0, so a reader has to tell a row without a lot
    // by the null.
    EXPECT_TRUE(l.IsNull(2, u"cdLote"_s));
    EXPECT_EQ(l.AsInteger(2, u"cdEndereco"_s), 0);
    EXPECT_EQ(l.AsString(2, u"nmEndereco"_s), QString());
    EXPECT_EQ(l.AsString(2, u"endMascara"_s), QString());
    EXPECT_EQ(l.AsInteger(2, u"qtSolicitada"_s), 6);
}

TEST_F(VolumeTest, HistoryAndSeals)
{
    // Inserted in reverse, so the order checked below comes from the list itself and not from the
    // insertion.
    S->Executar(u"INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (5000, 'B-2'), (5000, 'A-1')"_s);
    auto v = TSaidaVolume::PegarVolume(u"5000"_s);
    const TDataPacket lacres = v->ListarLacres();
    ASSERT_EQ(lacres.RecordCount(), 2);
    EXPECT_EQ(lacres.AsString(0, u"nrLacre"_s), u"A-1"_s);
    THistorico h = Historico();
    v->RegistrarEmSeparacao(h);
    const TDataPacket historico = v->ListarHistorico();
    // One transition gives one row; the fixture inserts its volumes without any history.
    ASSERT_EQ(historico.RecordCount(), 1);
    EXPECT_EQ(historico.AsString(0, u"Observacao"_s), u"Em Separação"_s);
}

} // namespace
