/*
 * Prints one line per lot with its quantity in each area, the total, the reservation and the
 * balance. The total and the balance are calculated fields that totais fills for each row, and the
 * columns then read them like stored ones. The expiry colour is chosen line by line just before
 * printing.
 */
#include "reports/uFrmQrpEstoqueGeralporLote.h"

#include "frame/data/uClientDataSet.h"
#include "frame/data/uField.h"
#include "reports/uColunasQrp.h"

using namespace Qt::StringLiterals;

namespace {
// QtTotal = the four areas; QtSaldo = QtTotal - qtReservada.
void totais(TClientDataSet& d)
{
    double total = 0;
    // With 10, 5, 0 and 85 in the four areas the total is 100; 30 reserved leaves a balance of 70.
    // Nothing limits the result, so a reservation above the total gives a negative balance.
    for (const QString& c : {u"qtEspera"_s, u"qtCrossDocking"_s, u"qtProducao"_s, u"qtExpedicao"_s})
        total += d.FieldByName(c).AsFloat();
    d.FieldByName(u"QtTotal"_s).setValue(total);
    d.FieldByName(u"QtSaldo"_s).setValue(total - d.FieldByName(u"qtReservada"_s).AsFloat());
}
} // namespace

TfrmQrpEstoqueGeralporLote::TfrmQrpEstoqueGeralporLote(QWidget* parent) : TFrmRelBase(parent)
{
    const QString titulo = u"Estoque Geral por Lote"_s;
    setWindowTitle(titulo);
    DefinirTitulo(titulo);
    // Both names must match those totais writes to and the column expressions [QtTotal] and
    // [QtSaldo].
    CdsRelBase().AddCalcField(TFieldDef(u"QtTotal"_s, ftFloat));
    CdsRelBase().AddCalcField(TFieldDef(u"QtSaldo"_s, ftFloat));
    CdsRelBase().setOnCalcFields(totais);
    TLayoutRelatorio& l = Relatorio().Layout();
    l.Nome = u"EstoqueGeralporLote"_s;
    const auto d = TAlinhamento::Direita;
    const QString n = u"###,##0"_s;
    MontarColunas(&l.CabecalhoColunas, l.Dados,
                  {{u"Produto"_s, u"[cdProduto] - [nmProduto]"_s, 54},
                   {u"Lote"_s, u"[nmLote]"_s, 20},
                   {u"Vencto"_s, u"[dtVencimento]"_s, 16, u"dd/MM/yy"_s},
                   {u"Espera"_s, u"[qtEspera]"_s, 14, n, d},
                   {u"CrossD"_s, u"[qtCrossDocking]"_s, 14, n, d},
                   {u"Produção"_s, u"[qtProducao]"_s, 14, n, d},
                   {u"Expedição"_s, u"[qtExpedicao]"_s, 15, n, d},
                   {u"Total"_s, u"[QtTotal]"_s, 14, n, d},
                   {u"Reserva"_s, u"[qtReservada]"_s, 14, n, d},
                   {u"Saldo"_s, u"[QtSaldo]"_s, 15, n, d}});
    l.Dados.AntesDeImprimir = [](TContextoLinha& linha) {
        // The colour is worked out from the date in the field, not from the printed text, so the
        // dd/MM/yy format has no effect on it.
        ColorirVencimento(linha.Estilo(u"memdtVencimento"_s), linha.Campo(u"dtVencimento"_s).toDateTime());
    };
}
