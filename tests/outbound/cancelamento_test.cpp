// Cancelling outbound volumes and orders on both backends: what a volume gives back (its
// outbound reservations, the units it took to expedition, its lots, box, load link, check and
// attended quantities), the refusals, the all-or-nothing of an order's cancellation, the
// hand-back to the ERP that fails after the commit and is redone alone, and the deletes.
#include "apoio_saida.h"

#include "frame/uFuncao.h"
#include "outbound/uTSaida.h"
#include "outbound/uTSaidaVolume.h"
#include "support/uTudoOuNada.h"
#include "masterdata/uStatusCaixa.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoEstoque.h"
#include "stock/uMotivoReserva.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// Order 1000 of client 15 on load 7 (status 4 stored): volume 5000 in expedition (it passed
// status 7) with lot 11 (6 units from A) and lot 12 (4 units from B), of which the
// expedition area holds 6 and 2; volume 5001 in separation in box 500 (withdrawn for reason
// 1), never in expedition, with lot 21 (3 units). Reservations of reason 1 for both volumes
// and one of reason 2; a running check of 5000; lot 11 already has 5 units in the waiting
// area.
class CancelamentoTest : public BancoSaidas
{
protected:
    void SetUp() override
    {
        BancoSaidas::SetUp();
        S->CaixaTipo(1, u"CAIXA PLASTICA"_s, 20000, 300);
        S->Executar(u"INSERT INTO tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) "
                    u"VALUES (1, 'AVARIA')"_s);
        S->Caixa(500, 1, CodigoDe(StatusCaixa::Ocupada));
        S->Executar(u"UPDATE tbCaixa SET cdCaixaMotivoRetirada = 1 WHERE cdCaixa = 500"_s);
        S->Carga(7);
        S->Saida(1000, 15, QDateTime(QDate(2024, 3, 1), QTime(9, 0)), 1, CodigoDe(StatusSaida::EmSeparacao),
                 {}, 7);
        S->Volume(5000, 1000, 1, CodigoDe(StatusVolume::EmExpedicao));
        S->VolumeProduto(5000, 1, 10, 10, 12);
        S->VolumeLote(5000, 11, CodigoDe(TipoEstoque::Endereco), A, 6, 6);
        S->VolumeLote(5000, 12, CodigoDe(TipoEstoque::Endereco), B, 4, 4);
        S->Historico(5000, CodigoDe(StatusVolume::EmExpedicao), 2,
                     QDateTime(QDate(2024, 3, 1), QTime(11, 0)));
        S->Volume(5001, 1000, 2, CodigoDe(StatusVolume::EmSeparacao), 1, 500);
        S->VolumeProduto(5001, 2, 3, 3, 6);
        S->VolumeLote(5001, 21, CodigoDe(TipoEstoque::Endereco), A, 3, 3);
        S->NaArea(u"tbEstoqueExpedicao"_s, 11, 6);
        S->NaArea(u"tbEstoqueExpedicao"_s, 12, 2);
        S->NaArea(u"tbEstoqueEspera"_s, 11, 5);
        Reserva(CodigoDe(TipoEstoque::Expedicao), 0, 11, 6, CodigoDe(MotivoReserva::VolumeSaida), 5000);
        Reserva(CodigoDe(TipoEstoque::Endereco), A, 21, 3, CodigoDe(MotivoReserva::VolumeSaida), 5001);
        Reserva(CodigoDe(TipoEstoque::Endereco), A, 11, 9, CodigoDe(MotivoReserva::TransferenciaPicking), 0);
        S->Executar(u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                    u"qtSolicitada, qtConferida) VALUES (5000, 11, 4, :e, 6, 6)"_s,
                    {A});
    }
    void Reserva(int tipo, int endereco, int lote, int quantidade, int motivo, qint64 registro) const
    {
        S->Executar(
            u"INSERT INTO tbEstoqueReserva (cdEstoqueTipo, cdEndereco, cdLote, qtReservada, "
            u"cdReservaMotivo, cdRegistro) VALUES (:t, :e, :l, :q, :m, :r)"_s,
            {tipo, endereco > 0 ? QVariant(endereco) : QVariant(), lote, quantidade, motivo, registro});
    }
    static QString Mensagem(const std::function<void()>& f, int* ajuda = nullptr)
    {
        try {
            f();
        } catch (const Exception& e) {
            if (ajuda)
                *ajuda = e.HelpContext();
            return e.Message();
        }
        return {};
    }
    void Cancelar(qint64 volume, bool validar = false)
    {
        auto v = TSaidaVolume::PegarVolume(QString::number(volume));
        THistorico h = Historico();
        v->RegistrarCancelamento(h, validar);
    }
    QStringList Area(const QString& tabela) const
    {
        return S->Linhas(u"SELECT cdLote, qtLote FROM "_s + tabela + u" ORDER BY cdLote"_s);
    }
    QStringList Reservas() const
    {
        return S->Linhas(
            u"SELECT cdLote, cdReservaMotivo, cdRegistro FROM tbEstoqueReserva ORDER BY cdReserva"_s);
    }
    QVariant Carga() const { return S->Valor(u"SELECT cdCarga FROM tbSaida WHERE cdSaida = 1000"_s); }
    // The ERP's hand-back queue made unreachable (and back again).
    void QuebrarIntegracao() const
    {
        S->Executar(u"ALTER TABLE tbIntegracaoSaidaERP RENAME TO tbIntegracaoSaidaERPFora"_s);
    }
    void ConsertarIntegracao() const
    {
        S->Executar(u"ALTER TABLE tbIntegracaoSaidaERPFora RENAME TO tbIntegracaoSaidaERP"_s);
    }
};

TEST_F(CancelamentoTest, VolumeInExpeditionGoesBackToTheWaitingArea)
{
    Cancelar(5000);
    // Only what the expedition held moves: 6 of lot 11 and 2 of lot 12, one movement each.
    EXPECT_TRUE(Area(u"tbEstoqueExpedicao"_s).isEmpty());
    EXPECT_EQ(Area(u"tbEstoqueEspera"_s), (QStringList{u"11|11"_s, u"12|2"_s}));
    EXPECT_EQ(S->Linhas(u"SELECT cdLote, cdMovimentacaoTipo, Origem, Destino, qtMovimentada, qtFinalOrigem, "
                        u"qtFinalDestino, cdEnderecoOrigem, cdEnderecoDestino, cdUsuario FROM tbMovimentacao "
                        u"ORDER BY cdLote"_s),
              (QStringList{u"11|2|Expedição|Cancelamento Vlm=5000|6|0|11|%1|%2|1"_s.arg(A).arg(W),
                           u"12|2|Expedição|Cancelamento Vlm=5000|2|0|2|%1|%2|1"_s.arg(B).arg(W)}));
    EXPECT_EQ(S->Linhas(u"SELECT qtAtendida FROM tbSaidaVolumeLote WHERE cdVolume = 5000"_s),
              (QStringList{u"0"_s, u"0"_s}));
    EXPECT_EQ(S->Linhas(u"SELECT qtAtendida FROM tbSaidaVolumeProduto WHERE cdVolume = 5000"_s),
              QStringList{u"0"_s});
    EXPECT_EQ(S->StatusDoVolume(5000), CodigoDe(StatusVolume::Cancelado));
    EXPECT_EQ(S->NotasDe(CodigoDe(Funcao::SaidasVolumes), 5000), QStringList{u"Cancelado"_s});
    // Its outbound reservation goes; the other volume's and the replenishment's stay.
    EXPECT_EQ(Reservas(), (QStringList{u"21|1|5001"_s, u"11|2|0"_s}));
    EXPECT_EQ(S->Contar(u"tbSaidaVolumeConferencia"_s), 0);
    // Another volume of the order is still alive: the order stays on its load.
    EXPECT_EQ(Carga().toInt(), 7);
    EXPECT_EQ(S->StatusDaSaida(1000), CodigoDe(StatusSaida::EmSeparacao));
    // Without the integration check nothing is handed back.
    EXPECT_EQ(S->Contar(u"tbIntegracaoSaidaERP"_s), 0);
}

TEST_F(CancelamentoTest, VolumeNeverInExpeditionOnlyZeroesItsLotsAndTheLastOneLeavesTheLoad)
{
    Cancelar(5001);
    EXPECT_EQ(S->Contar(u"tbMovimentacao"_s), 0);
    EXPECT_EQ(Area(u"tbEstoqueEspera"_s), QStringList{u"11|5"_s});
    EXPECT_EQ(S->Linhas(u"SELECT qtAtendida FROM tbSaidaVolumeLote WHERE cdVolume = 5001"_s),
              QStringList{u"0"_s});
    EXPECT_EQ(S->Linhas(u"SELECT qtAtendida FROM tbSaidaVolumeProduto WHERE cdVolume = 5001"_s),
              QStringList{u"0"_s});
    // The box is free again, without withdrawal reason.
    EXPECT_EQ(S->Linhas(u"SELECT cdCaixaStatus, cdCaixaMotivoRetirada FROM tbCaixa"_s),
              QStringList{u"1|<null>"_s});
    EXPECT_EQ(Carga().toInt(), 7);
    Cancelar(5000);
    EXPECT_TRUE(Carga().isNull());
    EXPECT_EQ(S->StatusDaSaida(1000), CodigoDe(StatusSaida::Cancelada));
}

TEST_F(CancelamentoTest, LoadedOrFinishedVolumesAreRefusedAndNothingChanges)
{
    struct Caso
    {
        StatusVolume status;
        QString nome;
    };
    for (const Caso& c :
         {Caso{StatusVolume::Carregado, u"Carregado"_s}, Caso{StatusVolume::EmTransito, u"Em Trânsito"_s},
          Caso{StatusVolume::Entregue, u"Entregue"_s}, Caso{StatusVolume::Cancelado, u"Cancelado"_s}}) {
        SCOPED_TRACE(CodigoDe(c.status));
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = :s WHERE cdVolume = 5000"_s,
                    {CodigoDe(c.status)});
        auto v = TSaidaVolume::PegarVolume(u"5000"_s);
        // The status is read again from the database, not taken from the object.
        v->setCodigoStatus(CodigoDe(StatusVolume::EmSeparacao));
        const QString antes = FotografiaDoBanco(Conexao());
        THistorico h = Historico();
        int ajuda = 0;
        EXPECT_EQ(Mensagem([&] { v->RegistrarCancelamento(h, false); }, &ajuda),
                  u"Operação não permitida!\r\nEste Volume não pode ser cancelado.\r\n\r\nStatus Atual: "_s +
                      c.nome);
        EXPECT_EQ(ajuda, CodigoDe(c.status));
        EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
        EXPECT_FALSE(Conexao().InTransaction());
    }
}

TEST_F(CancelamentoTest, IntegrationCheckRefusesAnIntegratedOrderAndHandsBackOtherwise)
{
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1"_s.arg(CodigoDe(StatusVolume::EmExpedicao)));
    const QString antes = FotografiaDoBanco(Conexao());
    EXPECT_EQ(Mensagem([&] { Cancelar(5001, true); }), u"Operação não permitida!\r\nEste Volume não pode ser "
                                                       u"cancelado porque a Saída já foi integrada com o "
                                                       u"ERP."_s);
    // The check recomputed the order's status (4) and changed nothing else.
    EXPECT_EQ(S->StatusDaSaida(1000), CodigoDe(StatusSaida::EmExpedicao));
    S->Executar(u"UPDATE tbSaida SET cdSaidaStatus = %1"_s.arg(CodigoDe(StatusSaida::EmSeparacao)));
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);

    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1 WHERE cdVolume = 5001"_s.arg(
        CodigoDe(StatusVolume::EmSeparacao)));
    Cancelar(5001, true);
    EXPECT_EQ(S->StatusDoVolume(5001), CodigoDe(StatusVolume::Cancelado));
    EXPECT_EQ(S->Linhas(u"SELECT cdSaida, cdSaidaStatus FROM tbIntegracaoSaidaERP"_s),
              QStringList{u"1000|4"_s});
}

TEST_F(CancelamentoTest, FailedHandBackOfAVolumeIsReportedAfterTheCommitAndRedoneAlone)
{
    QuebrarIntegracao();
    const QString erro = Mensagem([&] { Cancelar(5001, true); });
    EXPECT_TRUE(erro.startsWith(u"Volume cancelado com sucesso.\r\nErro: Integração com ERP. \r\n"_s))
        << erro.toStdString();
    EXPECT_TRUE(erro.endsWith(u"\r\nA Integração da Saída pode ser refeita."_s)) << erro.toStdString();
    EXPECT_EQ(S->StatusDoVolume(5001), CodigoDe(StatusVolume::Cancelado));
    EXPECT_FALSE(Conexao().InTransaction());
    ConsertarIntegracao();
    TSaida::IntegrarComERP(1000);
    EXPECT_EQ(S->Contar(u"tbIntegracaoSaidaERP"_s), 1);
}

TEST_F(CancelamentoTest, VolumeCancellationIsAllOrNothing)
{
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        int comandos = 0;
        if (tipo == TFalhaInjetada::TTipo::Erro) {
            comandos = ProvarTudoOuNada(Conexao(), tipo, [&] { Cancelar(5000); });
        } else {
            // A lost connection inside a movement reaches the caller behind the movement's
            // own text, so the helper's check of the message does not apply; the rest does.
            const QString antes = FotografiaDoBanco(Conexao());
            for (int k = 1;; ++k) {
                TFalhaInjetada::Armar(k, tipo);
                const QString erro = Mensagem([&] { Cancelar(5000); });
                const bool disparou = TFalhaInjetada::Disparou();
                TFalhaInjetada::Desarmar();
                if (!disparou) {
                    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
                    comandos = k - 1;
                    break;
                }
                EXPECT_TRUE(erro.contains(QString::fromUtf16(TConexao::MensagemErroConexao)))
                    << erro.toStdString();
                EXPECT_FALSE(Conexao().InTransaction());
                ASSERT_EQ(FotografiaDoBanco(Conexao()), antes) << "statement " << k;
            }
        }
        EXPECT_GE(comandos, 15);
        // Back to the start for the other kind of failure.
        S->Executar(u"DELETE FROM tbMovimentacao"_s);
        S->Executar(u"DELETE FROM tbHistorico"_s);
        S->Executar(u"DELETE FROM tbSaidaVolumeHistorico WHERE cdVolumeStatus = %1"_s.arg(
            CodigoDe(StatusVolume::Cancelado)));
        S->Executar(u"DELETE FROM tbEstoqueEspera WHERE cdLote = 12"_s);
        S->Executar(u"UPDATE tbEstoqueEspera SET qtLote = 5"_s);
        S->NaArea(u"tbEstoqueExpedicao"_s, 11, 6);
        S->NaArea(u"tbEstoqueExpedicao"_s, 12, 2);
        S->Executar(u"UPDATE tbSaidaVolumeLote SET qtAtendida = qtSolicitada WHERE cdVolume = 5000"_s);
        S->Executar(u"UPDATE tbSaidaVolumeProduto SET qtAtendida = 10 WHERE cdVolume = 5000"_s);
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1 WHERE cdVolume = 5000"_s.arg(
            CodigoDe(StatusVolume::EmExpedicao)));
        Reserva(CodigoDe(TipoEstoque::Expedicao), 0, 11, 6, CodigoDe(MotivoReserva::VolumeSaida), 5000);
        S->Executar(
            u"DELETE FROM tbEstoqueReserva WHERE cdReservaMotivo = %1 AND cdRegistro = 5000 AND cdReserva "
            u"<> (SELECT MAX(cdReserva) FROM tbEstoqueReserva)"_s.arg(CodigoDe(MotivoReserva::VolumeSaida)));
        S->Executar(u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                    u"qtSolicitada, qtConferida) VALUES (5000, 11, 4, :e, 6, 6)"_s,
                    {A});
    }
}

// ---------------------------------------------------------------- the order

TEST_F(CancelamentoTest, OrderCancelRefusals)
{
    THistorico h = Historico();
    for (const auto& [status, texto] :
         {std::pair{StatusSaida::Finalizada, u"Esta Saída já foi Finalizada!"_s},
          std::pair{StatusSaida::Cancelada, u"Esta Saída já foi Cancelada!"_s}}) {
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = :s"_s,
                    {CodigoDe(status == StatusSaida::Finalizada ? StatusVolume::EmTransito
                                                                : StatusVolume::Cancelado)});
        auto saida = TSaida::PegarSaida(1000);
        EXPECT_EQ(Mensagem([&] { saida->Cancelar(h); }), u"Operação não permitida!\r\n"_s + texto);
    }
    // Every volume loaded makes the order "Finalizada" before the loaded-order refusal.
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1"_s.arg(CodigoDe(StatusVolume::Carregado)));
    auto carregada = TSaida::PegarSaida(1000);
    EXPECT_EQ(Mensagem([&] { carregada->Cancelar(h); }),
              u"Operação não permitida!\r\nEsta Saída já foi Finalizada!"_s);
    S->Saida(1001, 15, QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    auto vazia = TSaida::PegarSaida(1001);
    EXPECT_EQ(
        Mensagem([&] { vazia->Cancelar(h); }),
        u"Operação inválida!\r\nEsta Saída não possui volumes para ser cancelada. Tente Excluir a Saída"_s);
    EXPECT_EQ(S->Contar(u"tbIntegracaoSaidaERP"_s), 0);
}

TEST_F(CancelamentoTest, OrderCancelSkipsLoadedVolumesAndHandsBackOnce)
{
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1 WHERE cdVolume = 5000"_s.arg(
        CodigoDe(StatusVolume::Carregado)));
    auto saida = TSaida::PegarSaida(1000);
    THistorico h = Historico();
    saida->Cancelar(h);
    EXPECT_EQ(S->StatusDoVolume(5000), CodigoDe(StatusVolume::Carregado));
    EXPECT_EQ(S->StatusDoVolume(5001), CodigoDe(StatusVolume::Cancelado));
    // Lowest status 8 now: "Finalizada".
    EXPECT_EQ(S->StatusDaSaida(1000), CodigoDe(StatusSaida::Finalizada));
    EXPECT_EQ(saida->Status().Codigo(), CodigoDe(StatusSaida::Finalizada));
    EXPECT_EQ(S->Linhas(u"SELECT cdSaida, cdSaidaStatus FROM tbIntegracaoSaidaERP"_s),
              QStringList{u"1000|5"_s});
}

TEST_F(CancelamentoTest, OrderCancelIsAllOrNothingWhateverVolumeFails)
{
    // Each statement of the cancellation fails in turn, those of the second volume included:
    // the database stays as it was (the status recomputed after the failure changes nothing)
    // until the failure falls on the hand-back, after the commit.
    const QString antes = FotografiaDoBanco(Conexao());
    int desfeitas = 0;
    for (int k = 1; k < 300; ++k) {
        auto saida = TSaida::PegarSaida(1000);
        THistorico h = Historico();
        TFalhaInjetada::Armar(k);
        const QString erro = Mensagem([&] { saida->Cancelar(h); });
        const bool disparou = TFalhaInjetada::Disparou();
        TFalhaInjetada::Desarmar();
        ASSERT_TRUE(disparou) << "the cancellation went through at statement " << k;
        EXPECT_FALSE(Conexao().InTransaction());
        if (erro.contains(u"cancelada com sucesso"_s)) {
            EXPECT_TRUE(erro.startsWith(
                u"[TSaida] Saída 1000 cancelada com sucesso.\r\nErro: Integração com ERP."_s));
            EXPECT_EQ(S->StatusDoVolume(5000), CodigoDe(StatusVolume::Cancelado));
            EXPECT_EQ(S->StatusDoVolume(5001), CodigoDe(StatusVolume::Cancelado));
            EXPECT_EQ(S->StatusDaSaida(1000), CodigoDe(StatusSaida::Cancelada));
            break;
        }
        ASSERT_FALSE(erro.isEmpty());
        ASSERT_EQ(FotografiaDoBanco(Conexao()), antes) << "statement " << k << ": " << erro.toStdString();
        // The failures inside the cancellation's transaction (the reads before it raise as they are).
        if (erro.startsWith(u"[TSaida] Erro ao cancelar Saída 1000: "_s))
            ++desfeitas;
    }
    // Both volumes' work was cut: more statements than one volume makes.
    EXPECT_GE(desfeitas, 25);
}

TEST_F(CancelamentoTest, FailedHandBackOfAnOrderKeepsTheCancellationAndIsRedoneAlone)
{
    QuebrarIntegracao();
    auto saida = TSaida::PegarSaida(1000);
    THistorico h = Historico();
    const QString erro = Mensagem([&] { saida->Cancelar(h); });
    EXPECT_TRUE(
        erro.startsWith(u"[TSaida] Saída 1000 cancelada com sucesso.\r\nErro: Integração com ERP. \r\n"_s))
        << erro.toStdString();
    EXPECT_EQ(S->StatusDaSaida(1000), CodigoDe(StatusSaida::Cancelada));
    EXPECT_TRUE(Carga().isNull());
    // A second cancellation is refused; the hand-back alone goes through.
    EXPECT_EQ(Mensagem([&] { TSaida::PegarSaida(1000)->Cancelar(h); }),
              u"Operação não permitida!\r\nEsta Saída já foi Cancelada!"_s);
    ConsertarIntegracao();
    TSaida::IntegrarComERP(1000);
    EXPECT_EQ(S->Linhas(u"SELECT cdSaida, cdSaidaStatus FROM tbIntegracaoSaidaERP"_s),
              QStringList{u"1000|6"_s});
}

TEST_F(CancelamentoTest, ExcluirVolumesDeletesTheVolumesWithTheirRowsAndReservations)
{
    S->Saida(1001, 16, QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    S->Volume(6000, 1001, 1, CodigoDe(StatusVolume::Processado));
    S->VolumeProduto(6000, 1, 1, 0);
    Reserva(CodigoDe(TipoEstoque::Endereco), A, 11, 1, CodigoDe(MotivoReserva::VolumeSaida), 6000);
    auto saida = TSaida::PegarSaida(1000);
    saida->ExcluirVolumes();
    EXPECT_EQ(S->Linhas(u"SELECT cdVolume FROM tbSaidaVolume"_s), QStringList{u"6000"_s});
    EXPECT_EQ(S->Linhas(u"SELECT DISTINCT cdVolume FROM tbSaidaVolumeProduto"_s), QStringList{u"6000"_s});
    EXPECT_EQ(S->Contar(u"tbSaidaVolumeLote"_s), 0);
    EXPECT_EQ(S->Contar(u"tbSaidaVolumeHistorico"_s), 0);
    EXPECT_EQ(S->Contar(u"tbSaidaVolumeConferencia"_s), 0);
    EXPECT_EQ(Reservas(), (QStringList{u"11|2|0"_s, u"11|1|6000"_s}));
    // Now without volumes, the order can be deleted.
    THistorico h = Historico();
    TSaida::Excluir(1000, h);
    EXPECT_EQ(S->Linhas(u"SELECT cdSaida FROM tbSaida"_s), QStringList{u"1001"_s});
}

} // namespace
