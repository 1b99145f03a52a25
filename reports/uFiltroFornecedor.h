// The supplier filter of the inbound report windows: "Cód. Forn." with its "..." button
// ("Pesquisar Fornecedor") and the read-only "Fornecedor" name, as the product filter
// (reports/uFiltroProduto.h). The code must be a whole number.
#pragma once

#include "reports/uFiltroProduto.h"

class TFornecedor;

class TFiltroFornecedor : public TFiltroCodigo
{
    Q_OBJECT

public:
    // Object names edtCodigoFornecedor, btnPesquisarFornecedor and edtFornecedor.
    TFiltroFornecedor(QWidget* pJanela, TAcao pTratar, TAcao pComClasse);
    ~TFiltroFornecedor() override;

    const TFornecedor* Fornecedor() const { return vgFornecedor.get(); }
    void Liberar() override;

protected:
    std::pair<QString, QString> Carregar(const QString& pCodigo) override;
    qint64 Escolher(QWidget* pJanela) override;
    bool Carregado() const override { return vgFornecedor != nullptr; }

private:
    std::unique_ptr<TFornecedor> vgFornecedor;
};
