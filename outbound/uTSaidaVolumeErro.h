// Conference and separation errors of outbound volumes: a wrongly picked or counted
// product is registered once per volume and product; two reports count them per order day.
// Class operations only. The registering operations open no transaction of their own:
// they join the caller's.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class TSaidaVolumeErro : public TPadrao
{
public:
    // Dated today, by the user holding the volume's status-6 (Conferido) history row;
    // nothing when the volume and product have a conference error already. An unknown
    // volume or product raises.
    static void RegistrarErroConferencia(qint64 pCodigoVolume, qint64 pCodigoProduto, int pCodigoTipo);
    // Dated today, at the address of the product's lot lines in the volume; nothing when
    // the volume and product have a separation error already. An unknown volume or product
    // raises.
    static void RegistrarErroSeparacao(qint64 pCodigoVolume, qint64 pCodigoProduto, int pCodigoTipo);

    // Periods of the order date (dd/mm/yyyy texts).
    // Data, nmErroTipo, cdUsuario, nmUsuario, cdProduto, nmProduto, nmEnderecoSetor, qtErro.
    static TDataPacket RelatorioErrosConferencia(const QString& pDataInicial, const QString& pDataFinal);
    // Data, nmErroTipo, cdProduto, nmProduto, nmEnderecoSetor ("SEM ENDEREÇO" without an
    // address or sector), Estacao (the address name without its last three characters),
    // qtErro; errors of a product dated within one of its exception periods left out.
    static TDataPacket RelatorioErrosSeparacao(const QString& pDataInicial, const QString& pDataFinal);

private:
    static void ConferirVolumeEProduto(qint64 pCodigoVolume, qint64 pCodigoProduto);
    // Logs the message behind the class name and raises it as it is.
    [[noreturn]] static void Falhar(const QString& pMensagem);
};
