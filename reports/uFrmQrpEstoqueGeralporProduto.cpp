/*
 * Prints a master-detail stock report: a bold grey line per product and, below it, the lots and
 * places of that product. The product rows live in CdsRelBase and the detail rows in
 * FCdsProdDetRel, and the report joins them by product code. The caller has to fill both datasets
 * before printing. Totals, balance and the masked picking address are calculated for the product
 * rows only.
 */
#include "reports/uFrmQrpEstoqueGeralporProduto.h"

#include "frame/data/uClientDataSet.h"
#include "frame/data/uField.h"
#include "frame/report/uTFonteDataSet.h"
#include "frame/uFuncoes.h"
#include "reports/uColunasQrp.h"

using namespace Qt::StringLiterals;

// The detail dataset is a Qt child of this container, which deletes it; callers get only a
// reference to it.
TfrmQrpEstoqueGeralporProduto::TfrmQrpEstoqueGeralporProduto(QWidget* parent)
    : TFrmRelBase(parent), FCdsProdDetRel(new TClientDataSet(this))
{
    FCdsProdDetRel->setObjectName(u"CdsProdDetRel"_s);
    const QString titulo = u"Estoque Geral por Produto"_s;
    setWindowTitle(titulo);
    DefinirTitulo(titulo);
    const QString mascara = TMascarasEndereco::Ler().Picking;
    CdsRelBase().AddCalcField(TFieldDef(u"QtTotal"_s, ftFloat));
    CdsRelBase().AddCalcField(TFieldDef(u"QtSaldo"_s, ftFloat));
    CdsRelBase().AddCalcField(TFieldDef(u"Endereco"_s, ftString, 30));
    // Runs for each product row. Areas of 0, 20, 0 and 80 give a total of 100, and 25 reserved
    // leave a balance of 75, which may also go below zero. The mask is captured by value because
    // the handler outlives the constructor.
    CdsRelBase().setOnCalcFields([mascara](TClientDataSet& d) {
        double total = 0;
        for (const QString& c : {u"qtEspera"_s, u"qtCrossDocking"_s, u"qtProducao"_s, u"qtExpedicao"_s})
            total += d.FieldByName(c).AsFloat();
        d.FieldByName(u"QtTotal"_s).setValue(total);
        d.FieldByName(u"QtSaldo"_s).setValue(total - d.FieldByName(u"qtReservada"_s).AsFloat());
        d.FieldByName(u"Endereco"_s)
            .setValue(AplicarMascara(d.FieldByName(u"nmEndereco"_s).AsString(), mascara));
    });
    // Registers the detail rows under the name that det.Fonte uses below; the two strings must
    // stay equal. The report takes over the source object, while the dataset behind it still
    // belongs to this container.
    Relatorio().DefinirFonte(u"detalhe"_s, std::make_unique<TFonteDataSet>(FCdsProdDetRel));

    TLayoutRelatorio& l = Relatorio().Layout();
    l.Nome = u"EstoqueGeralporProduto"_s;
    const auto d = TAlinhamento::Direita;
    const QString n = u"###,##0"_s;
    MontarColunas(&l.CabecalhoColunas, l.Dados,
                  {{u"Produto"_s, u"[cdProduto] - [nmProduto]"_s, 60},
                   {u"Picking"_s, u"[Endereco]"_s, 22},
                   {u"Espera"_s, u"[qtEspera]"_s, 13, n, d},
                   {u"CrosDock"_s, u"[qtCrossDocking]"_s, 14, n, d},
                   {u"Produção"_s, u"[qtProducao]"_s, 14, n, d},
                   {u"Expedição"_s, u"[qtExpedicao]"_s, 15, n, d},
                   {u"Total"_s, u"[QtTotal]"_s, 14, n, d},
                   {u"Reserva"_s, u"[qtReservada]"_s, 14, n, d},
                   {u"Saldo"_s, u"[QtSaldo]"_s, 14, n, d}});
    Negrito(l.Dados);
    l.Dados.CorFundo = QColor(211, 211, 211);
    l.Dados.AntesDeImprimir = [](TContextoLinha& linha) { linha.CorFundo = QColor(211, 211, 211); };

    TDetalhe det;
    det.Fonte = u"detalhe"_s;
    // The two link fields belong to different datasets, the first to the product rows and the
    // second to the detail rows.
    det.CampoMestre = u"cdProduto"_s;
    det.CampoDetalhe = u"CdProduto"_s;
    det.Cabecalho.Nome = u"DetailHeader1"_s;
    det.Dados.Nome = u"DetailData1"_s;
    TBanda lixo;
    // The constructor adds no calculated fields to the detail dataset, so Endereco and Saldo are
    // printed as the caller loaded them, with no mask or subtraction applied here.
    MontarColunas(&det.Cabecalho, det.Dados,
                  {{u"Lote"_s, u"[Lote]"_s, 30},
                   {u"Endereço"_s, u"[Endereco]"_s, 30},
                   {u"Tipo"_s, u"[Tipo]"_s, 24},
                   {u"Estoque"_s, u"[Quantidade]"_s, 20, n, d},
                   {u"Reserva"_s, u"[QtReservada]"_s, 20, n, d},
                   {u"Saldo"_s, u"[Saldo]"_s, 20, n, d},
                   {u"Vencimento"_s, u"[DtVencimento]"_s, 22, u"dd/MM/yy"_s}},
                  10);
    // Taken by reference, so the italics change the title elements already in the band.
    for (TElemento& e : det.Cabecalho.Elementos)
        e.Estilo.Italico = true;
    l.Detalhes.append(det);
}
