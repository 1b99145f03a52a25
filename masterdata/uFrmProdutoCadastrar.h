// "Cadastrar Produto": the warehouse's own data of one product (logistic data and units,
// replenishment minimum and maximum, minimum shelf life, control type, fixed picking address),
// its stock totals, its stock per address and lot, and the way to its bar codes and lots.
// Idle, the product is chosen by its code or through the search; a loaded product is edited
// at once (Salvar, Cancelar).
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/data/uDataPacket.h"
#include "frame/uFrmPadrao.h"

#include <QColor>
#include <QDateTime>
#include <QPointer>

#include <memory>

class QLineEdit;
namespace Ui {
class frmProdutoCadastrar;
}

class TProduto;
class TfrmProdutoCadastrarEAN;
class TfrmProdutoCadastrarLote;

class TfrmProdutoCadastrar : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmProdutoCadastrar(QWidget* parent = nullptr);
    ~TfrmProdutoCadastrar() override;

    void Pesquisar() override;

    // Clears the window and loads the product of that code (blank: nothing), then edits it;
    // errors are raised and leave the window idle.
    void CarregarProduto(const QString& pCodigo);

    // The product loaded (null when none) and its stock per address as listed.
    const TProduto* Produto() const { return vgProduto.get(); }
    const TClientDataSet& Enderecos() const { return cdsEnderecos; }
    // The bar-code and lot windows this one opened (null when none).
    TfrmProdutoCadastrarEAN* JanelaEAN() const { return FJanelaEAN; }
    TfrmProdutoCadastrarLote* JanelaLote() const { return FJanelaLote; }

    // The colour of a stock-list cell of that field for a lot expiring at pVencimento, seen at pAgora.
    static QColor CorDaCelula(const QString& pCampo, const QDateTime& pVencimento, const QDateTime& pAgora);

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;
    bool event(QEvent* evento) override;

private:
    void Ligar();
    void Exibir();
    void ListarControles();
    void ListarEnderecos();
    void AtualizarVolume();
    void SairDoEndereco();
    void AbrirEANs();
    void AbrirLotes();
    // Digits only; left empty, the field takes 1 (padraoUm) or 0, selected.
    void LigarNumero(QLineEdit* campo, bool padraoUm);

    std::unique_ptr<Ui::frmProdutoCadastrar> ui;

    TClientDataSet cdsEnderecos;
    TDataPacket FControles;
    QString FMascaraPicking;
    std::unique_ptr<TProduto> vgProduto;
    QPointer<TfrmProdutoCadastrarEAN> FJanelaEAN;
    QPointer<TfrmProdutoCadastrarLote> FJanelaLote;
};
