#include "outbound/uSaidas.h"

#include "frame/uRegistro.h"
#include "masterdata/uFrmCliente.h"
#include "outbound/uDmCaixa.h"
#include "outbound/uDmCaixaMotivoRetirada.h"
#include "outbound/uDmCarga.h"
#include "outbound/uDmErroExcecao.h"
#include "outbound/uDmSaida.h"
#include "outbound/uDmSaidaStatus.h"
#include "outbound/uDmSaidaIndicadores.h"
#include "outbound/uDmSaidaProcessamento.h"
#include "outbound/uDmSaidaExpedicao.h"
#include "outbound/uDmSaidaAcompanhamento.h"
#include "outbound/uDmSaidaTipo.h"
#include "outbound/uDmSaidaVolume.h"
#include "outbound/uDmSaidaVolumeErro.h"
#include "outbound/uDmSaidaVolumeStatus.h"
#include "outbound/uFrmErroExcecaoCadastrar.h"
#include "outbound/uFrmCargaCadastrar.h"
#include "outbound/uFrmCaixaMotivoRetiradaCadastrar.h"
#include "outbound/uFrmCaixaTipoCadastrar.h"
#include "outbound/uTSaida.h"

using namespace Qt::StringLiterals;

void RegistrarSaidas()
{
    // Each window and data module of this folder is registered here, e.g.
    // TRegistro::DataModule<TdmExemplo>(u"TdmExemplo"_s) and
    // TRegistro::Janela<TfrmExemplo>(u"TfrmExemplo"_s).
    TRegistro::DataModule<TdmCarga>(u"TdmCarga"_s);
    TRegistro::DataModule<TdmSaida>(u"TdmSaida"_s);
    TRegistro::DataModule<TdmSaidaTipo>(u"TdmSaidaTipo"_s);
    TRegistro::DataModule<TdmSaidaVolume>(u"TdmSaidaVolume"_s);
    TRegistro::DataModule<TdmCaixa>(u"TdmCaixa"_s);
    TRegistro::DataModule<TdmCaixaMotivoRetirada>(u"TdmCaixaMotivoRetirada"_s);
    TRegistro::DataModule<TdmSaidaVolumeStatus>(u"TdmSaidaVolumeStatus"_s);
    TRegistro::DataModule<TdmSaidaStatus>(u"TdmSaidaStatus"_s);
    TRegistro::DataModule<TdmErroExcecao>(u"TdmErroExcecao"_s);
    TRegistro::DataModule<TdmSaidaVolumeErro>(u"TdmSaidaVolumeErro"_s);
    TRegistro::DataModule<TdmSaidaIndicadores>(u"TdmSaidaIndicadores"_s);
    TRegistro::DataModule<TdmSaidaProcessamento>(u"TdmSaidaProcessamento"_s);
    TRegistro::DataModule<TdmSaidaExpedicao>(u"TdmSaidaExpedicao"_s);
    TRegistro::DataModule<TdmSaidaAcompanhamento>(u"TdmSaidaAcompanhamento"_s);
    TRegistro::Janela<TfrmErroExcecaoCadastrar>(u"TfrmErroExcecaoCadastrar"_s);
    TRegistro::Janela<TfrmCaixaTipoCadastrar>(u"TfrmCaixaTipoCadastrar"_s);
    TRegistro::Janela<TfrmCaixaMotivoRetiradaCadastrar>(u"TfrmCaixaMotivoRetiradaCadastrar"_s);
    // The load window has no menu item: the load status report opens it on a load.
    TRegistro::Janela<TfrmCargaCadastrar>(u"TfrmCargaCadastrar"_s);

    // The client window's tab "Saídas" lists the client's orders, their volumes and lots.
    TFrmCliente::DefinirFontesSaidas({&TSaida::ListarSaidasCliente, &TSaida::ListarSaidasVolumesCliente,
                                      &TSaida::ListarSaidasProdutoCliente});
}
