// "Cadastro de Clientes": a client's route (tab "Cadastro") and its orders, the volumes of
// the selected order and the lots of the selected volume (tab "Saídas"). Idle, the client
// is chosen by its code or through the search; loaded, its route is edited (Salvar,
// Cancelar).
//
// The three lists of the tab "Saídas" come from the outbound subsystem, which hands its
// list routines over with DefinirFontesSaidas when it registers; until then the tab stays
// empty.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/data/uDataPacket.h"
#include "frame/uFrmPadrao.h"
#include "masterdata/uTEndereco.h"

#include <QColor>

#include <functional>
#include <memory>

namespace Ui {
class FrmCliente;
}

class TCliente;

class TFrmCliente : public TfrmPadrao
{
    Q_OBJECT

public:
    // The order lists of a client. Orders: NmSaidaTipo, CdSaida, NmSaidaStatus, DtSaida,
    // CdCarga, nmCargaStatus, CdSaidaStatus. Volumes of an order: cdVolume, nrVolume,
    // nmCaixaTipo, cdCaixa, nmVolumeStatus, qtItens, qtSolicitada, qtAtendida, Peso,
    // cdVolumeStatus. Lots of a volume: cdProduto, NmProduto, NmLote, dtVencimento,
    // qtSolicitada, qtAtendida, nmEstoqueTipo, NmEndereco, NmEnderecoTipo.
    struct TFontesSaidas
    {
        std::function<TDataPacket(int pCodCliente)> ListarSaidasCliente;
        std::function<TDataPacket(qint64 pSaida)> ListarSaidasVolumesCliente;
        std::function<TDataPacket(qint64 pCdVolume)> ListarSaidasProdutoCliente;
    };
    // Sets the lists the windows opened afterwards use (empty members: no list).
    static void DefinirFontesSaidas(TFontesSaidas pFontes);

    // Cancelled orders (status 6) and volumes (status 11) are painted in this colour.
    static inline const QColor CorCancelado{255, 0, 0};

    explicit TFrmCliente(QWidget* parent = nullptr);
    ~TFrmCliente() override;

    void Pesquisar() override;

    // Loads the client of the code in the text (0 when it is no number), shows it with its
    // route and orders and enters edit mode, as leaving the code field does; errors raised.
    void CarregarCliente(const QString& pCodigo);

    const TCliente* Cliente() const { return vgCliente.get(); }
    const TClientDataSet& Saidas() const { return cdsSaidas; }
    const TClientDataSet& Volumes() const { return cdsVolumes; }
    const TClientDataSet& Produtos() const { return cdsProdutos; }

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;

private:
    void ExibirNomeRota();
    void PesquisarRota();
    void ListarSaidas();
    void ListarVolumes();
    void ListarProdutos();

    std::unique_ptr<Ui::FrmCliente> ui;
    std::unique_ptr<TCliente> vgCliente;
    TClientDataSet cdsSaidas;
    TClientDataSet cdsVolumes;
    TClientDataSet cdsProdutos;
    TEndereco::TMascaras vgMascaras;
    TFontesSaidas vgFontes;
};
