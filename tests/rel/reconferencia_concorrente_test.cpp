// A volume in reconference, where one user ends their count while seven others cancel their
// own at the same moment. Each worker is this test program started again on the same database
// (support/uTrabalhadores.h) with a connection of its own; all are released together.
//
// A cancellation sets the volume back to the highest status another user reached, read from
// the history: it holds the volume from the start, so it never reads that status before an
// end of the reconference commits and then writes its older status over the end's, nor meets
// the end's writes in the opposite order. Whatever the order, the volume ends at the status its
// history says and the end's lots are written once or not at all.
#include "../outbound/apoio_saida.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/uFuncao.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "outbound/uTSaidaVolume.h"
#include "support/uApoioCadastro.h"
#include "support/uTrabalhadores.h"

#include <gtest/gtest.h>

#include <iostream>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

constexpr int Usuarios = 8;
constexpr qint64 VolumeReconferido = 20;
constexpr int EmReconferencia = CodigoDe(StatusVolume::EmReconferencia);
constexpr int Reconferido = CodigoDe(StatusVolume::Reconferido);
constexpr int Conferido = CodigoDe(StatusVolume::Conferido);

// Arguments: program folder, worker index. Worker w is user w + 1: user 1 ends the
// reconference, the others cancel theirs. Writes "feita" or "recusa<TAB>message".
const bool ReconferenciaRegistrada = RegistrarTrabalho(u"reconferencia"_s, [](const QStringList& a) {
    const TPostoConectado posto(a.at(0));
    const int w = a.at(1).toInt();
    const auto volume = TSaidaVolume::PegarVolume(QString::number(VolumeReconferido));
    THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
    h.setCodigoUsuario(w + 1);
    AguardarLargada();
    try {
        if (w == 0)
            volume->RegistrarReconferido(h);
        else
            volume->CancelarReconferencia(h);
        std::cerr << "feita" << std::endl;
    } catch (const Exception& e) {
        std::cerr << "recusa\t" << e.Message().simplified().toStdString() << std::endl;
    }
    return 0;
});

// Order 2 (cross docking): volume 20 in reconference with the count of lots 11 (5 units) and 12
// (3); user 9 checked it, users 1 to 8 each started a reconference.
class ReconferenciaConcorrente : public BancoSaidas
{
protected:
    void SetUp() override
    {
        BancoSaidas::SetUp();
        for (int usuario = 1; usuario <= Usuarios + 1; ++usuario) {
            S->Executar(
                u"INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) "
                u"SELECT :c, 2, :n, '', 1 WHERE NOT EXISTS (SELECT 1 FROM tbUsuario WHERE cdUsuario = :c2)"_s,
                {usuario, u"CONFERENTE %1"_s.arg(usuario), usuario});
        }
        const QDateTime hoje(QDate(2025, 3, 10), QTime(8, 0));
        S->Saida(2, 15, hoje, 2, CodigoDe(StatusSaida::EmSeparacao));
        S->SaidaProduto(2, 1, 8);
        S->Volume(VolumeReconferido, 2, 1, EmReconferencia);
        S->VolumeProduto(VolumeReconferido, 1, 8, 8);
        for (const auto& [lote, quantidade] : {std::pair{11, 5}, std::pair{12, 3}}) {
            S->Executar(u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, "
                        u"qtSolicitada, qtConferida) VALUES (:v, :l, 2, :q, :q2)"_s,
                        {VolumeReconferido, lote, quantidade, quantidade});
        }
        S->Historico(VolumeReconferido, Conferido, 9, hoje);
        for (int usuario = 1; usuario <= Usuarios; ++usuario)
            S->Historico(VolumeReconferido, EmReconferencia, usuario, hoje.addSecs(usuario));
    }
};

TEST_F(ReconferenciaConcorrente, TheVolumeEndsAtTheStatusItsHistorySays)
{
    const TRespostas t = LerRespostas(RodarTrabalhadores(u"reconferencia"_s, Usuarios, {Pasta()}));
    EXPECT_TRUE(t.Falhas.isEmpty()) << t.Falhas.join(u'\n').toStdString();
    // Every cancellation is done; only the end can be refused, when a cancellation before it
    // took the count away.
    EXPECT_EQ(t.Quantas(u"feita"_s) + t.Recusas.size(), Usuarios);
    for (qsizetype w = 1; w < t.PorTrabalhador.size(); ++w)
        EXPECT_EQ(t.PorTrabalhador.at(w), QStringList{u"feita"_s}) << w;
    const bool reconferido = t.PorTrabalhador.value(0) == QStringList{u"feita"_s};
    if (!reconferido) {
        EXPECT_EQ(t.Recusas,
                  QStringList{u"Operação inválida! Este Volume não possui conferência em andamento."_s});
    }
    // Every cancelling user's reconference row is gone; the ending user's stays.
    EXPECT_EQ(
        S->Valor(u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolumeStatus = :s AND cdUsuario > 1"_s,
                 {EmReconferencia})
            .toInt(),
        0);
    EXPECT_EQ(
        S->Valor(u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolumeStatus = :s"_s, {Reconferido})
            .toInt(),
        reconferido ? 1 : 0);
    EXPECT_EQ(S->Valor(u"SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdVolume = :v"_s, {VolumeReconferido})
                  .toInt(),
              reconferido ? Reconferido : Conferido);
    EXPECT_EQ(S->Valor(u"SELECT COUNT(*) FROM tbSaidaVolumeConferencia"_s).toInt(), 0);
    EXPECT_EQ(
        S->Linhas(u"SELECT cdLote, SUM(qtAtendida) FROM tbSaidaVolumeLote GROUP BY cdLote ORDER BY cdLote"_s)
            .join(u' '),
        reconferido ? u"11|5 12|3"_s : QString());
}

} // namespace
