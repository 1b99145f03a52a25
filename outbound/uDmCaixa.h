// Data module of the returnable boxes.
#pragma once

#include "frame/data/uModuloDados.h"

class TdmCaixa;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmCaixa* dmCaixa;

class TdmCaixa : public TDataModule<TdmCaixa, &dmCaixa>
{
public:
    static constexpr char16_t Descricao[] = u"de caixas";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmCaixa();

    // cdCaixa, cdCaixaTipo, cdCaixaStatus, nmCaixaStatus, cdCaixaMotivoRetirada (0 when
    // none), nmCaixaMotivoRetirada ('' when none); no row when none.
    TDataPacket PegarCaixa(qint64 pCdCaixa);

private:
    TQuery qryPegar;
};
