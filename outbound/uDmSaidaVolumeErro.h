// Data module of the conference and separation errors: registering one error of a volume
// and product, and the two error reports.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QDateTime>
#include <QString>

class TdmSaidaVolumeErro;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmSaidaVolumeErro* dmSaidaVolumeErro;

class TdmSaidaVolumeErro : public TDataModule<TdmSaidaVolumeErro, &dmSaidaVolumeErro>
{
public:
    static constexpr char16_t Descricao[] = u"de erros de volume";

    // Needs dmPrincipal: the queries run on its connection.
    TdmSaidaVolumeErro();

    bool ExisteVolume(qint64 pCdVolume);
    bool ExisteProduto(qint64 pCdProduto);

    // Each inserts the error of the volume and product dated pData unless the pair has one
    // already (checked with the table held, inside the caller's transaction or one of its
    // own); returns the new key, 0 when nothing was inserted.
    // Conference: the user of the volume's status-6 history row (the latest, when several).
    int RegistrarErroConferencia(qint64 pCdVolume, qint64 pCdProduto, int pCdErroTipo,
                                 const QDateTime& pData);
    // Separation: the address of the product's lot lines in the volume (0 when none).
    int RegistrarErroSeparacao(qint64 pCdVolume, qint64 pCdProduto, int pCdErroTipo, const QDateTime& pData);

    // Periods of the order date as "yyyy-mm-dd hh:mm:ss" texts.
    // Data, nmErroTipo, cdUsuario, nmUsuario, cdProduto, nmProduto, nmEnderecoSetor, qtErro.
    TDataPacket RelatorioErrosConferencia(const QString& pDataInicial, const QString& pDataFinal);
    // Data, nmErroTipo, cdProduto, nmProduto, nmEnderecoSetor, Estacao, qtErro.
    TDataPacket RelatorioErrosSeparacao(const QString& pDataInicial, const QString& pDataFinal);

private:
    TQuery qryExisteVolume;
    TQuery qryExisteProduto;
    TQuery qryExisteConferencia;
    TQuery qryInserirConferencia;
    TQuery qryExisteSeparacao;
    TQuery qryInserirSeparacao;
    TQuery qryRelatorioConferencia;
    TQuery qryRelatorioSeparacao;
};
