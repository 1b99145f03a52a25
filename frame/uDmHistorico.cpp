/*
 * Writes audit rows and reads them back through three queries on the main connection. The two
 * reading statements are fixed, while the insert is composed in the constructor because its
 * server-time expression comes from the connection's dialect.
 */
#include "frame/uDmHistorico.h"

#include "frame/core/uException.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmHistorico* dmHistorico = nullptr;

namespace {
// Each text is cut to the 255 characters its column holds; SUBSTR counts characters on
// both backends. Without a given time the row takes the server's, to the millisecond.
QString sqlInserir(const TDialetoSql& dialeto)
{
    return u"INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, "
           u"Modulo, Versao) VALUES (:pcdUsuario, :pcdFuncao, :pcdRegistro, COALESCE(:pDataHora, "_s +
           dialeto.AgoraComMilissegundos() +
           u"), SUBSTR(:pObservacao, 1, 255), SUBSTR(:pEstacao, 1, 255), SUBSTR(:pModulo, 1, 255), "
           u"SUBSTR(:pVersao, 1, 255))"_s;
}
} // namespace

// Times given by a caller are stored to the minute, so several rows can tie on DataHora;
// cdHistorico then puts the later code first.
TdmHistorico::TdmHistorico()
    : qryInserir(TdmPrincipal::Principal()),
      qryPesquisar(TdmPrincipal::Principal(),
                   u"SELECT h.DataHora, u.nmUsuario, h.Observacao, h.Estacao, h.Modulo, h.Versao "
                   u"FROM tbHistorico h INNER JOIN tbUsuario u ON u.cdUsuario = h.cdUsuario "
                   u"WHERE h.cdFuncao = :pcdFuncao AND h.cdRegistro = :pcdRegistro "
                   u"ORDER BY h.DataHora DESC, h.cdHistorico DESC"_s),
      qryListarFuncoes(TdmPrincipal::Principal(),
                       u"SELECT cdFuncao, nmFuncao FROM tbFuncao WHERE Historico = 1 "
                       u"ORDER BY nmFuncao"_s)
{
    qryInserir.setSQL(sqlInserir(qryInserir.Conexao().Dialeto()));
}

void TdmHistorico::Inserir(int cdUsuario, int cdFuncao, qint64 cdRegistro, const QDateTime& DataHora,
                           const QString& Observacao, const QString& Estacao, const QString& Modulo,
                           const QString& Versao)
{
    // Stays null when DataHora is invalid, which lets the COALESCE of the insert fall through to
    // the server's time.
    QVariant quando;
    // Seconds and milliseconds are dropped: 14:35:48.120 is stored as 14:35:00.000.
    if (DataHora.isValid())
        quando = QDateTime(DataHora.date(), QTime(DataHora.time().hour(), DataHora.time().minute()));
    // The values are bound by position, so their order must follow the markers in sqlInserir.
    qryInserir.Executar({cdUsuario, cdFuncao, cdRegistro, quando, Observacao, Estacao, Modulo, Versao});
}

TDataPacket TdmHistorico::Pesquisar(qint64 pCodigoFuncao, qint64 pCodigoRegistro)
{
    return qryPesquisar.Listar({pCodigoFuncao, pCodigoRegistro});
}

TDataPacket TdmHistorico::ListarFuncoes()
{
    return qryListarFuncoes.Listar();
}
