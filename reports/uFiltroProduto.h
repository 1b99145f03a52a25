// The product filter of the stock report windows: a "Código" edit, a "..." button that opens
// the product search dialog and a read-only "Produto" edit (upper case). Leaving the code edit
// with text loads that code; changing the code text clears the name and lets the loaded
// product go. The filter is the loaded product's code, or empty (all products).
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class QWidget;
class TProduto;

class TFiltroProduto : public QObject
{
    Q_OBJECT

public:
    // pTratar runs a control's handler showing its failure; pComClasse runs a load raising its
    // failure behind the window's class name.
    TFiltroProduto(QWidget* pJanela, std::function<void(const std::function<void()>&)> pTratar,
                   std::function<void(const std::function<void()>&)> pComClasse);
    ~TFiltroProduto() override;

    QLineEdit* edtCodigo;
    QPushButton* btnPesquisar;
    QLineEdit* edtProduto;

    // Loads the product of the code (or bar code): the code edit is cleared first; on success
    // it shows the product's code and name, on failure the focus returns to the code edit and
    // the failure is raised.
    void PegarProduto(const QString& pCodigo);
    // At a search: a code typed but not loaded yet is loaded first. Returns the filter.
    QString Codigo();
    const TProduto* Produto() const { return vgProduto.get(); }
    void Liberar();

signals:
    // The code text changed (the product shown, if any, was let go).
    void CodigoAlterado();

private:
    std::function<void(const std::function<void()>&)> FComClasse;
    std::unique_ptr<TProduto> vgProduto;
    bool FMostrando = false;
};

// A line edit that turns typing into upper case.
void Maiusculas(QLineEdit* pCampo);
