// The print container of the address occupation: every address (of the filter) with its
// type, sector and the products the older stock table holds there, the address masked by
// its type's mask ("PALLET": endMascaraPallet, others endMascaraPicking; both read once).
#pragma once

#include "frame/uFrmRelBase.h"

class TFrmQrpEnderecoOcupacao : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpEnderecoOcupacao(QWidget* parent = nullptr);

    // Reads the rows of the filter: sector codes (empty: all), address bounds (blank: open)
    // and the situation (u'T' all, u'O' occupied, u'D' free), as the window filters them.
    void Filtrar(const QList<int>& pSetores = {}, const QString& pEnderecoInicial = {},
                 const QString& pEnderecoFinal = {}, QChar pSituacao = u'T');
};
