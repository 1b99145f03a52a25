// "Cadastro de Tipo de Entrada": the receipt types with their destination stock kind and check
// kind. Idle, only Novo; a double click opens a user type (code above 1000) for editing.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

#include <memory>

namespace Ui {
class frmEntradaTipoCadastrar;
}

class TEntradaTipo;

class TfrmEntradaTipoCadastrar : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmEntradaTipoCadastrar(QWidget* parent = nullptr);
    ~TfrmEntradaTipoCadastrar() override;

    void Novo() override;
    // Opens the grid's current type for editing; a system type (code up to 1000, also the 0 of
    // an empty grid) is refused.
    void EditarLinha();

    TClientDataSet& Tipos() { return cdsTipos; }
    const TEntradaTipo* EntradaTipo() const { return vgEntradaTipo.get(); }

    // The stock kind of each "Destino" entry, in the combo's order.
    static const QList<std::pair<QString, int>>& Destinos();

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;

private:
    void ListarTipos();

    std::unique_ptr<Ui::frmEntradaTipoCadastrar> ui;
    TClientDataSet cdsTipos;
    TDataPacket vgConferencias;
    std::unique_ptr<TEntradaTipo> vgEntradaTipo;
};
