#include "masterdata/uCadastros.h"

#include "frame/uRegistro.h"
#include "masterdata/uDmCaixaTipo.h"
#include "masterdata/uDmCaixaTipoStatus.h"
#include "masterdata/uDmCaminhao.h"
#include "masterdata/uDmCliente.h"
#include "masterdata/uDmEndereco.h"
#include "masterdata/uDmEnderecoSetor.h"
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
#include "masterdata/uFrmEnderecoSetorCadastrar.h"
#include "masterdata/uFrmEnderecoTipoCadastrar.h"
#include "masterdata/uFrmEstacaoRuaPicking.h"
#include "masterdata/uFrmFornecedorCadastrar.h"
#include "masterdata/uFrmMotoristaCadastrar.h"
#include "masterdata/uFrmProdutoCadastrar.h"
#include "masterdata/uFrmProdutoCadastrarEAN.h"
#include "masterdata/uFrmProdutoCadastrarLote.h"
#include "masterdata/uFrmRotaCadastrar.h"
#include "masterdata/uFrmRuaPickingCadastrar.h"
#include "masterdata/uFrmTransportadoraCadastrar.h"

using namespace Qt::StringLiterals;

void RegistrarCadastros()
{
    TRegistro::DataModule<TdmEndereco>(u"TdmEndereco"_s);
    TRegistro::DataModule<TdmEnderecoSetor>(u"TdmEnderecoSetor"_s);
    TRegistro::DataModule<TdmProdutoControle>(u"TdmProdutoControle"_s);
    TRegistro::DataModule<TdmProduto>(u"TdmProduto"_s);
    TRegistro::DataModule<TdmProdutoEAN>(u"TdmProdutoEAN"_s);
    TRegistro::DataModule<TdmLote>(u"TdmLote"_s);
    TRegistro::DataModule<TdmProdutoEstoque>(u"TdmProdutoEstoque"_s);
    TRegistro::DataModule<TdmRuaPicking>(u"TdmRuaPicking"_s);
    TRegistro::DataModule<TdmFornecedor>(u"TdmFornecedor"_s);
    TRegistro::DataModule<TdmFabricante>(u"TdmFabricante"_s);
    TRegistro::DataModule<TDmRota>(u"TDmRota"_s);
    TRegistro::DataModule<TdmCliente>(u"TdmCliente"_s);
    TRegistro::DataModule<TdmCaminhao>(u"TdmCaminhao"_s);
    TRegistro::DataModule<TdmMotorista>(u"TdmMotorista"_s);
    TRegistro::DataModule<TdmTransportadora>(u"TdmTransportadora"_s);
    TRegistro::DataModule<TdmCaixaTipo>(u"TdmCaixaTipo"_s);
    TRegistro::DataModule<TdmCaixaTipoStatus>(u"TdmCaixaTipoStatus"_s);

    TRegistro::Janela<TFrmEnderecoSetorCadastrar>(u"TFrmEnderecoSetorCadastrar"_s);
    TRegistro::Janela<TFrmEnderecoTipoCadastrar>(u"TFrmEnderecoTipoCadastrar"_s);
    TRegistro::Janela<TfrmProdutoCadastrar>(u"TfrmProdutoCadastrar"_s);
    TRegistro::Janela<TfrmProdutoCadastrarEAN>(u"TfrmProdutoCadastrarEAN"_s);
    TRegistro::Janela<TfrmProdutoCadastrarLote>(u"TfrmProdutoCadastrarLote"_s);
    TRegistro::Janela<TFrmRuaPickingCadastrar>(u"TFrmRuaPickingCadastrar"_s);
    TRegistro::Janela<TFrmEstacaoRuaPicking>(u"TFrmEstacaoRuaPicking"_s);
    TRegistro::Janela<TFrmEnderecoCadastrar>(u"TFrmEnderecoCadastrar"_s);
    TRegistro::Janela<TfrmFornecedorCadastrar>(u"TfrmFornecedorCadastrar"_s);
    TRegistro::Janela<TFrmCliente>(u"TFrmCliente"_s);
    TRegistro::Janela<TfrmTransportadoraCadastrar>(u"TfrmTransportadoraCadastrar"_s);
    TRegistro::Janela<TfrmMotoristaCadastrar>(u"TfrmMotoristaCadastrar"_s);
    TRegistro::Janela<TfrmCaminhaoCadastrar>(u"TfrmCaminhaoCadastrar"_s);
    TRegistro::Janela<TfrmRotaCadastrar>(u"TfrmRotaCadastrar"_s);
}
