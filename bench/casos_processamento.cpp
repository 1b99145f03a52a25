// The processing road of an order as the floor's processing runs it: the lot reservation of a
// volume of about 20 lines (run inside a transaction that is rolled back, then its stock rows
// listed: the figure is the whole reservation beside its stock statement), the closed-case and
// fractional plans of an order of about 11 lines and the closed-case label data of its day
// (volumes and orders not yet in separation preferred); and the box, box type and withdrawal
// reason searches.
#include "bench/uConsultas.h"

#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uTParametro.h"
#include "outbound/uDmSaidaProcessamento.h"
#include "outbound/uTCaixa.h"
#include "outbound/uTCaixaMotivoRetirada.h"
#include "masterdata/uTCaixaTipo.h"
#include "outbound/uTSaida.h"
#include "outbound/uTSaidaVolume.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
// A volume not yet in separation when there is one, of about 20 lines.
qint64 volumeCom20Linhas()
{
    static const qint64 volume = ValorDoBanco(u"SELECT vp.cdVolume FROM tbSaidaVolumeProduto vp JOIN "
                                              u"tbSaidaVolume v ON v.cdVolume = vp.cdVolume "
                                              u"GROUP BY vp.cdVolume, v.cdVolumeStatus ORDER BY CASE WHEN "
                                              u"v.cdVolumeStatus <= 2 THEN 0 ELSE 1 END, "
                                              u"ABS(COUNT(*) - 20), vp.cdVolume LIMIT 1"_s)
                                     .toLongLong();
    return volume;
}

// An order not yet in separation when there is one (its lines are still to plan), of about 11
// lines.
qint64 saidaCom11Linhas()
{
    static const qint64 saida =
        ValorDoBanco(u"SELECT sp.cdSaida FROM tbSaidaProduto sp JOIN tbSaida s ON s.cdSaida = sp.cdSaida "
                     u"GROUP BY sp.cdSaida, s.cdSaidaStatus ORDER BY CASE WHEN s.cdSaidaStatus <= 2 THEN 0 "
                     u"ELSE 1 END, "
                     u"ABS(COUNT(*) - 11), sp.cdSaida LIMIT 1"_s)
            .toLongLong();
    return saida;
}

QDate diaDaSaida()
{
    static const QDate dia = QDate::fromString(
        ValorDoBanco(u"SELECT dtSaida FROM tbSaida WHERE cdSaida = "_s + QString::number(saidaCom11Linhas()))
            .toString()
            .left(10),
        u"yyyy-MM-dd"_s);
    return dia;
}

int ligado(const QString& pParametro)
{
    return TParametro::PegarParametro(pParametro).trimmed() == u"1"_s ? 1 : 0;
}

const TCasoConsulta reservarLotes(
    "SaidaVolume.ReservarLotes",
    [] {
        TdmSaidaProcessamento& dm = TdmSaidaProcessamento::Modulo();
        {
            TTransacao transacao(dm.Conexao());
            try {
                TSaidaVolume::PegarVolume(QString::number(volumeCom20Linhas()))->ReservarLotes();
            } catch (const Exception&) {
                // A volume without stock is refused after its stock statement: measured all the same.
            }
            transacao.Rollback();
        }
        return dm.EstoqueParaReserva(volumeCom20Linhas(), ligado(u"saiBuscarAreaEspera"_s) == 1);
    },
    [] {
        return TValores{{u"pCdVolume"_s, volumeCom20Linhas()},
                        {u"pCdVolumeEspera"_s, volumeCom20Linhas()},
                        {u"pAreaEspera"_s, ligado(u"saiBuscarAreaEspera"_s)}};
    });

const TCasoConsulta caixaFechada(
    "Saida.ListarCaixaFechada",
    [] {
        TSaida saida;
        saida.setCodigo(saidaCom11Linhas());
        return saida.ListarCaixaFechada();
    },
    [] {
        return TValores{{u"pDesconsiderarReposicao"_s, ligado(u"saiDesconsiderarReposicao"_s)},
                        {u"pCdSaida"_s, saidaCom11Linhas()},
                        {u"pCdSaidaEspera"_s, saidaCom11Linhas()},
                        {u"pAreaEspera"_s, ligado(u"saiBuscarAreaEspera"_s)}};
    });

const TCasoConsulta caixaFracionada(
    "Saida.ListarCaixaFracionada",
    [] {
        TSaida saida;
        saida.setCodigo(saidaCom11Linhas());
        return saida.ListarCaixaFracionada();
    },
    [] {
        return TValores{{u"pCdSaida"_s, saidaCom11Linhas()},
                        {u"pCdSaidaItens"_s, saidaCom11Linhas()},
                        {u"pAreaEspera"_s, ligado(u"saiBuscarAreaEspera"_s)},
                        {u"pAreaEsperaReservas"_s, ligado(u"saiBuscarAreaEspera"_s)},
                        {u"pCdSaidaOutras"_s, saidaCom11Linhas()}};
    });

const TCasoConsulta etiquetaSeparacao(
    "Saida.EtiquetaSeparacaoDia",
    [] {
        const QString dia = diaDaSaida().toString(u"dd/MM/yyyy"_s);
        return TSaida::EtiquetaSeparacao(1, {}, {}, dia, dia, {}, {}, {}, {}, {}, true);
    },
    [] {
        return TValores{{u"pCdSaidaTipo"_s, 1},
                        {u"pDtSaidaInicial"_s, diaDaSaida().toString(u"yyyy-MM-dd"_s)},
                        {u"pDtSaidaFinalSeguinte"_s, diaDaSaida().addDays(1).toString(u"yyyy-MM-dd"_s)},
                        {u"pCdRotaInicial"_s, 0},
                        {u"pCdRotaFinal"_s, 99999999}};
    });

const TCasoConsulta caixas(
    "Caixa.PesquisarFaixa", [] { return TCaixa::Pesquisar(1, 99999999); },
    [] {
        return TValores{{u"pInicial"_s, 1}, {u"pFinal"_s, 99999999}};
    });

const TCasoConsulta tiposPorNome(
    "CaixaTipo.PesquisarNome", [] { return TCaixaTipo::Pesquisar({}, u"CAIXA"_s, {}, {}); },
    [] {
        return TValores{{u"pCodigo"_s, u"%"_s},
                        {u"pNome"_s, u"%CAIXA%"_s},
                        {u"pRastrear"_s, u"%"_s},
                        {u"pStatus"_s, u"%"_s}};
    });

const TCasoConsulta motivos(
    "CaixaMotivoRetirada.Pesquisar", [] { return TCaixaMotivoRetirada::Pesquisar({}, {}); },
    [] {
        return TValores{{u"pCodigo"_s, u"%"_s}, {u"pNome"_s, u"%"_s}};
    });
} // namespace
