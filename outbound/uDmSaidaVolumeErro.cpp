/*
 * Records conference and separation errors for a volume and product, and counts them for two
 * reports. A registration hands TChave::NovaChave a callback that first looks for an earlier error
 * of the same pair and only then inserts, with the key computed as the highest one plus 1. The
 * registrations do not call ExisteVolume or ExisteProduto, so a caller that wants those checks
 * makes them beforehand. Both reports select by the date of the order, not by the date of the
 * error.
 */
#include "outbound/uDmSaidaVolumeErro.h"

#include "frame/core/uCodigoSql.h"
#include "frame/data/uChave.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusVolume.h"

using namespace Qt::StringLiterals;

TdmSaidaVolumeErro* dmSaidaVolumeErro = nullptr;

// Four queries start with only their connection and get their text in the body, because those
// texts contain pieces that come from the SQL dialect.
TdmSaidaVolumeErro::TdmSaidaVolumeErro()
    : qryExisteVolume(TdmPrincipal::Principal(),
                      u"SELECT COUNT(*) FROM tbSaidaVolume WHERE cdVolume = :pCdVolume"_s),
      qryExisteProduto(TdmPrincipal::Principal(),
                       u"SELECT COUNT(*) FROM tbProduto WHERE cdProduto = :pCdProduto"_s),
      qryExisteConferencia(TdmPrincipal::Principal(),
                           u"SELECT COUNT(*) FROM tbSaidaVolumeErroConferencia "
                           u"WHERE cdVolume = :pCdVolume AND cdProduto = :pCdProduto"_s),
      qryInserirConferencia(TdmPrincipal::Principal()),
      qryExisteSeparacao(TdmPrincipal::Principal(),
                         u"SELECT COUNT(*) FROM tbSaidaVolumeErroSeparacao "
                         u"WHERE cdVolume = :pCdVolume AND cdProduto = :pCdProduto"_s),
      qryInserirSeparacao(TdmPrincipal::Principal()), qryRelatorioConferencia(TdmPrincipal::Principal()),
      qryRelatorioSeparacao(TdmPrincipal::Principal())
{
    // Retornando is appended to both inserts so that the new key can be read from the statement's
    // own result, without a second query that might see another row. In the key expression
    // COALESCE covers the empty table: no rows give key 1, a highest key of 41 gives 42.
    const TDialetoSql& d = Conexao().Dialeto();
    // Keys computed inside the insert, within the caller's transaction.
    qryInserirConferencia.setSQL(
        u"INSERT INTO tbSaidaVolumeErroConferencia (cdErroConferencia, dtErroConferencia, cdVolume, "
        u"cdProduto, cdErroTipo, cdUsuario) VALUES ("
        u"(SELECT COALESCE(MAX(cdErroConferencia), 0) + 1 FROM tbSaidaVolumeErroConferencia), "
        u":pData, :pCdVolume, :pCdProduto, :pCdErroTipo, "
        u"(SELECT h.cdUsuario FROM tbSaidaVolumeHistorico h WHERE h.cdVolume = :pCdVolumeHistorico "
        u"AND h.cdVolumeStatus = "_s +
        CodigoSql(StatusVolume::Conferido) + u" ORDER BY h.DataHora DESC, h.cdUsuario LIMIT 1))"_s +
        d.Retornando(u"cdErroConferencia"_s));
    // By position, in the column order of the table (other programs insert it so too).
    qryInserirSeparacao.setSQL(
        u"INSERT INTO tbSaidaVolumeErroSeparacao VALUES ("
        u"(SELECT COALESCE(MAX(cdErroSeparacao), 0) + 1 FROM tbSaidaVolumeErroSeparacao), "
        u":pData, :pCdVolume, :pCdProduto, "
        u"COALESCE((SELECT MIN(l.cdEndereco) FROM tbSaidaVolumeLote l JOIN tbLote lo ON lo.CdLote = l.cdLote "
        u"WHERE l.cdVolume = :pCdVolumeLote AND lo.cdProduto = :pCdProdutoLote), 0), :pCdErroTipo)"_s +
        d.Retornando(u"cdErroSeparacao"_s));

    // One expression serves both the Data column and the GROUP BY of each report, so the two
    // cannot drift apart.
    const QString data = d.Data(u"s.dtSaida"_s);
    // The user is joined loosely because an error may have been stored without one, when the
    // volume had no matching history row. The sector comes from the address the product has now,
    // while the separation report below uses the address stored with the error. BETWEEN includes
    // both ends, so the final text must carry the last moment wanted.
    qryRelatorioConferencia.setSQL(
        u"SELECT "_s + data +
        u" AS Data, t.nmErroTipo, e.cdUsuario, u.nmUsuario, e.cdProduto, p.nmProduto, "
        u"COALESCE(st.NmEnderecoSetor, '') AS nmEnderecoSetor, COUNT(*) AS qtErro "
        u"FROM tbSaidaVolumeErroConferencia e "
        u"JOIN tbSaidaVolume v ON v.cdVolume = e.cdVolume "
        u"JOIN tbSaida s ON s.cdSaida = v.cdSaida "
        u"JOIN tbSaidaVolumeErroTipo t ON t.cdErroTipo = e.cdErroTipo "
        u"JOIN tbProduto p ON p.cdProduto = e.cdProduto "
        u"LEFT JOIN tbUsuario u ON u.cdUsuario = e.cdUsuario "
        u"LEFT JOIN TbEndereco en ON en.CdEndereco = p.cdEndereco "
        u"LEFT JOIN TbEnderecoSetor st ON st.CdEnderecoSetor = en.CdEnderecoSetor "
        u"WHERE s.dtSaida BETWEEN :pDataInicial AND :pDataFinal "
        u"GROUP BY "_s +
        data +
        u", t.nmErroTipo, e.cdUsuario, u.nmUsuario, e.cdProduto, p.nmProduto, st.NmEnderecoSetor "
        u"ORDER BY 1, t.nmErroTipo, u.nmUsuario, p.nmProduto"_s);
    // Errors dated within one of the product's exception periods are excused.
    qryRelatorioSeparacao.setSQL(
        u"SELECT "_s + data +
        u" AS Data, t.nmErroTipo, e.cdProduto, p.nmProduto, "
        u"COALESCE(st.NmEnderecoSetor, 'SEM ENDEREÇO') AS nmEnderecoSetor, "
        u"CASE WHEN LENGTH(en.NmEndereco) > 3 THEN SUBSTR(en.NmEndereco, 1, LENGTH(en.NmEndereco) - 3) "
        u"ELSE '' END AS Estacao, COUNT(*) AS qtErro "
        u"FROM tbSaidaVolumeErroSeparacao e "
        u"JOIN tbSaidaVolume v ON v.cdVolume = e.cdVolume "
        u"JOIN tbSaida s ON s.cdSaida = v.cdSaida "
        u"JOIN tbSaidaVolumeErroTipo t ON t.cdErroTipo = e.cdErroTipo "
        u"JOIN tbProduto p ON p.cdProduto = e.cdProduto "
        u"LEFT JOIN TbEndereco en ON en.CdEndereco = e.cdEndereco "
        u"LEFT JOIN TbEnderecoSetor st ON st.CdEnderecoSetor = en.CdEnderecoSetor "
        u"WHERE s.dtSaida BETWEEN :pDataInicial AND :pDataFinal "
        u"AND NOT EXISTS (SELECT 1 FROM tbErroExcecao x WHERE x.cdProduto = e.cdProduto "
        u"AND e.dtErroSeparacao BETWEEN x.dtInicial AND x.dtFinal) "
        u"GROUP BY "_s +
        data +
        u", t.nmErroTipo, e.cdProduto, p.nmProduto, st.NmEnderecoSetor, en.NmEndereco "
        u"ORDER BY 1, t.nmErroTipo, p.nmProduto, 5, 6"_s);
}

bool TdmSaidaVolumeErro::ExisteVolume(qint64 pCdVolume)
{
    return qryExisteVolume.Valor({pCdVolume}).toInt() > 0;
}

bool TdmSaidaVolumeErro::ExisteProduto(qint64 pCdProduto)
{
    return qryExisteProduto.Valor({pCdProduto}).toInt() > 0;
}

// The key is produced as 64 bits and narrowed to int for the caller. Inside the insert, a volume
// without a history row at the conference status gets a null user, not a failure.
int TdmSaidaVolumeErro::RegistrarErroConferencia(qint64 pCdVolume, qint64 pCdProduto, int pCdErroTipo,
                                                 const QDateTime& pData)
{
    return static_cast<int>(TChave::NovaChave(Conexao(), u"tbSaidaVolumeErroConferencia"_s, [&]() -> qint64 {
        // The check belongs inside the callback, where the table is held. Made before NovaChave,
        // two callers could both count 0 and both insert an error for the same pair. The type is
        // not compared, so an error of another type also blocks the insert.
        if (qryExisteConferencia.Valor({pCdVolume, pCdProduto}).toInt() > 0)
            return 0;
        // The volume is given again at the end for the subselect that finds the user. Valor reads
        // the key that the insert returns.
        return qryInserirConferencia.Valor({pData, pCdVolume, pCdProduto, pCdErroTipo, pCdVolume})
            .toLongLong();
    }));
}

// Works like RegistrarErroConferencia but stores an address and no user. When the product's lots
// lie at several addresses in the volume, the one with the lowest key is taken.
int TdmSaidaVolumeErro::RegistrarErroSeparacao(qint64 pCdVolume, qint64 pCdProduto, int pCdErroTipo,
                                               const QDateTime& pData)
{
    return static_cast<int>(TChave::NovaChave(Conexao(), u"tbSaidaVolumeErroSeparacao"_s, [&]() -> qint64 {
        if (qryExisteSeparacao.Valor({pCdVolume, pCdProduto}).toInt() > 0)
            return 0;
        // Volume and product are repeated before the type because the address subselect stands
        // between them and the type in the table's column order. The insert names no columns, so a
        // change to that order in the table must be matched here.
        return qryInserirSeparacao.Valor({pData, pCdVolume, pCdProduto, pCdVolume, pCdProduto, pCdErroTipo})
            .toLongLong();
    }));
}

TDataPacket TdmSaidaVolumeErro::RelatorioErrosConferencia(const QString& pDataInicial,
                                                          const QString& pDataFinal)
{
    return qryRelatorioConferencia.Listar({pDataInicial, pDataFinal});
}

// Estacao is the address name without its last three characters: "12345678" gives "12345", and a
// name of three characters or fewer gives an empty text. An error is left out when its own date,
// not the order's, falls in an exception period of the product. Sort positions 5 and 6 are the
// sector and Estacao.
TDataPacket TdmSaidaVolumeErro::RelatorioErrosSeparacao(const QString& pDataInicial,
                                                        const QString& pDataFinal)
{
    return qryRelatorioSeparacao.Listar({pDataInicial, pDataFinal});
}
