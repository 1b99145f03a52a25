// The receipt check follow-up as its three windows show it: the lists of TEntrada (per
// supplier, per receipt of a supplier, per line of a receipt) with the percentage checked
// (prcConferencia) and the row's state (Situacao, a SituacaoAcompanhamento, hidden) added,
// and the total percentage of a list. A row with no checked unit is not started; otherwise
// it is complete by its level's rule, else under way.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

class TAcompanhamentoConferenciaEntrada : public TPadrao
{
public:
    // Checked units × 100 / units; 100 when there are no units (nothing left to check).
    static double Percentual(double pUnidades, double pConferidas);
    // Σ checked × 100 / Σ units of a whole list; 0 when the list holds no unit.
    static double PercentualTotal(double pUnidades, double pConferidas);

    // Per supplier (TEntrada::AcompanharConferencia) with prcConferencia (float); complete when
    // every receipt of the supplier is finished.
    static TDataPacket Fornecedores();
    // The supplier's receipts (TEntrada::AcompanharConferenciaFornecedor) with prcConferencia
    // (float); complete when the receipt is finished (StatusEntrada::Conferida).
    static TDataPacket Entradas(int pCodigoFornecedor);
    // The receipt's lines (TEntrada::AcompanharConferenciaPedido) with prcConferencia as a
    // whole number (rounded); complete when the checked units are the invoice units.
    static TDataPacket Itens(int pCodigoEntrada);
};
