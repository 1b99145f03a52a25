/*
 * Names to TRegistro the data modules and windows of the master data subsystem, one call per
 * class. The classes are passed as template arguments and no object is handed over. Data modules
 * come first, then windows. A new window or data module of this subsystem needs its header
 * included above and its own line in the matching group.
 */
#include "masterdata/uCadastros.h"

#include "frame/uRegistro.h"
#include "masterdata/uDmCaixaTipo.h"
#include "masterdata/uDmCaixaTipoStatus.h"
#include "masterdata/uDmCaminhao.h"
#include "masterdata/uDmCliente.h"
#include "masterdata/uDmEndereco.h"
#include "masterdata/uDmEnderecoLogistico.h"
#include "masterdata/uDmEquiptoTransit.h"
#include "masterdata/uDmEnderecoSetor.h"
#include "masterdata/uDmEstacao.h"
#include "masterdata/uDmFabricante.h"
#include "masterdata/uDmFornecedor.h"
#include "masterdata/uDmLote.h"
#include "masterdata/uDmMotorista.h"
#include "masterdata/uDmProduto.h"
#include "masterdata/uDmProdutoControle.h"
#include "masterdata/uDmProdutoEAN.h"
#include "masterdata/uDmProdutoEstoque.h"
#include "masterdata/uDmRota.h"
#include "masterdata/uDmRuaPicking.h"
#include "masterdata/uDmTransportadora.h"
#include "masterdata/uFrmCaminhaoCadastrar.h"
#include "masterdata/uFrmCliente.h"
#include "masterdata/uFrmEnderecoCadastrar.h"
#include "masterdata/uFrmEnderecoLogistico.h"
#include "masterdata/uFrmEnderecoSetorCadastrar.h"
#include "masterdata/uFrmEnderecoTipoCadastrar.h"
#include "masterdata/uFrmEquiptoTransitavel.h"
#include "masterdata/uFrmEstacaoCadastrar.h"
#include "masterdata/uFrmEstacaoClienteCadastrar.h"
#include "masterdata/uFrmEstacaoRuaPicking.h"
#include "masterdata/uFrmFornecedorCadastrar.h"
#include "masterdata/uFrmMotoristaCadastrar.h"
#include "masterdata/uFrmProdutoCadastrar.h"
#include "masterdata/uFrmProdutoCadastrarEAN.h"
#include "masterdata/uFrmProdutoCadastrarLote.h"
#include "masterdata/uFrmRotaCadastrar.h"
#include "masterdata/uFrmRuaPickingCadastrar.h"
#include "masterdata/uFrmTransportadoraCadastrar.h"

void RegistrarCadastros()
{
    // The spelling of the prefix varies between classes (TdmRuaPicking but TDmRota,
    // TDmEquiptoTransit and TDmEnderecoLogistico), and C++ tells the cases apart, so copy the name
    // from the class's header.
    TRegistro::DataModule<TdmEndereco>();
    TRegistro::DataModule<TdmEnderecoSetor>();
    TRegistro::DataModule<TdmProdutoControle>();
    TRegistro::DataModule<TdmProduto>();
    TRegistro::DataModule<TdmProdutoEAN>();
    TRegistro::DataModule<TdmLote>();
    TRegistro::DataModule<TdmProdutoEstoque>();
    TRegistro::DataModule<TdmRuaPicking>();
    TRegistro::DataModule<TdmFornecedor>();
    TRegistro::DataModule<TdmFabricante>();
    TRegistro::DataModule<TDmRota>();
    TRegistro::DataModule<TdmCliente>();
    TRegistro::DataModule<TdmCaminhao>();
    TRegistro::DataModule<TdmMotorista>();
    TRegistro::DataModule<TdmTransportadora>();
    // TdmCaixaTipo, TdmCaixaTipoStatus and TdmCaminhao build their queries on
    // TdmPrincipal::Principal() in their constructors, so the main data module must exist by the
    // time they are created.
    TRegistro::DataModule<TdmCaixaTipo>();
    TRegistro::DataModule<TdmCaixaTipoStatus>();
    TRegistro::DataModule<TDmEquiptoTransit>();
    TRegistro::DataModule<TDmEnderecoLogistico>();
    TRegistro::DataModule<TdmEstacao>();

    // Windows and data modules do not pair one to one: TdmFabricante and TdmCaixaTipo have no
    // window of their name in this list, and TFrmEnderecoTipoCadastrar has no data module of its
    // name. Adding to one group therefore does not by itself call for an entry in the other. The
    // prefix varies here too, between TFrm and Tfrm.
    TRegistro::Janela<TFrmEnderecoSetorCadastrar>();
    TRegistro::Janela<TFrmEnderecoTipoCadastrar>();
    TRegistro::Janela<TfrmProdutoCadastrar>();
    TRegistro::Janela<TfrmProdutoCadastrarEAN>();
    TRegistro::Janela<TfrmProdutoCadastrarLote>();
    TRegistro::Janela<TFrmRuaPickingCadastrar>();
    TRegistro::Janela<TFrmEstacaoRuaPicking>();
    TRegistro::Janela<TFrmEnderecoCadastrar>();
    TRegistro::Janela<TfrmFornecedorCadastrar>();
    TRegistro::Janela<TFrmCliente>();
    TRegistro::Janela<TfrmTransportadoraCadastrar>();
    TRegistro::Janela<TfrmMotoristaCadastrar>();
    TRegistro::Janela<TfrmCaminhaoCadastrar>();
    TRegistro::Janela<TfrmRotaCadastrar>();
    TRegistro::Janela<TFrmEquiptoTransitavel>();
    TRegistro::Janela<TFrmEnderecoLogistico>();
    TRegistro::Janela<TfrmEstacaoCadastrar>();
    TRegistro::Janela<TfrmEstacaoClienteCadastrar>();
}
