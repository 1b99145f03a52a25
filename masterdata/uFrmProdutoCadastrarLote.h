// "Alteração de Lotes": the lots of one product with their stock per area. Idle, the product
// is chosen by its code (or a bar code) or through the search; a double click on a lot edits
// its name and dates (Salvar, Cancelar), except for products controlled by entry (type 3).
// Lots without stock are listed only with "Exibir Todos" and are painted grey.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

#include <QColor>

#include <memory>

namespace Ui {
class frmProdutoCadastrarLote;
}

class TLote;
class TProduto;

class TfrmProdutoCadastrarLote : public TfrmPadrao
{
    Q_OBJECT

public:
    // The brush of lots whose total stock is 0 (and of the legend "Estoque Zerado").
    static inline const QColor CorEstoqueZerado{221, 221, 221};

    explicit TfrmProdutoCadastrarLote(QWidget* parent = nullptr);
    ~TfrmProdutoCadastrarLote() override;

    void Pesquisar() override;

    // Loads the product of that code or bar code and lists its lots (errors raised), as
    // leaving the code field does; the product window opens this one so.
    void CarregarProduto(const QString& pCodigo);

    // The product loaded and the lot being edited (null when none), and the lots as listed.
    const TProduto* Produto() const { return vgProduto.get(); }
    const TLote* Lote() const { return vgLote.get(); }
    const TClientDataSet& Lotes() const { return cdsLotes; }

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;

private:
    void ListarLotes();
    void Filtrar();
    void Editar();

    std::unique_ptr<Ui::frmProdutoCadastrarLote> ui;
    TClientDataSet cdsLotes;
    std::unique_ptr<TProduto> vgProduto;
    std::unique_ptr<TLote> vgLote;
};
