/*
 * Makes the outbound subsystem known to the frame: its data modules and windows go to TRegistro by
 * type, and the client window receives the functions that fill its orders tab. The registered
 * modules are the ones the business classes work through, as TCaixa does with TdmCaixa::Modulo().
 * The calls pass nothing to one another.
 */
#include "outbound/uSaidas.h"

#include "frame/uRegistro.h"
#include "masterdata/uFrmCliente.h"
#include "outbound/uDmCaixa.h"
#include "outbound/uDmCaixaMotivoRetirada.h"
#include "outbound/uDmCarga.h"
#include "outbound/uDmCargaAcompanhamento.h"
#include "outbound/uDmCargaConferencia.h"
#include "outbound/uDmErroExcecao.h"
#include "outbound/uDmSaida.h"
#include "outbound/uDmSaidaStatus.h"
#include "outbound/uDmSaidaIndicadores.h"
#include "outbound/uDmSaidaProcessamento.h"
#include "outbound/uDmSaidaSeparacao.h"
#include "outbound/uDmSaidaExpedicao.h"
#include "outbound/uDmSaidaFolhas.h"
#include "outbound/uDmSaidaAcompanhamento.h"
#include "outbound/uDmSaidaConferencia.h"
#include "outbound/uDmSaidaTipo.h"
#include "outbound/uDmSaidaVolume.h"
#include "outbound/uDmSaidaVolumeErro.h"
#include "outbound/uDmSaidaVolumeExtra.h"
#include "outbound/uDmSaidaVolumeStatus.h"
#include "outbound/uFrmErroExcecaoCadastrar.h"
#include "outbound/uFrmCargaCadastrar.h"
#include "outbound/uFrmCaixaMotivoRetiradaCadastrar.h"
#include "outbound/uFrmCaixaTipoCadastrar.h"
#include "outbound/uTSaida.h"

// The three functions handed over at the end are told apart by position: orders, then volumes,
// then products with their lots. They are passed as pointers, so the queries stay in TSaida and
// none of them runs here.
void RegistrarSaidas()
{
    TRegistro::DataModule<TdmCarga>();
    TRegistro::DataModule<TdmCargaConferencia>();
    TRegistro::DataModule<TdmSaida>();
    TRegistro::DataModule<TdmSaidaTipo>();
    TRegistro::DataModule<TdmSaidaVolume>();
    TRegistro::DataModule<TdmCaixa>();
    TRegistro::DataModule<TdmCaixaMotivoRetirada>();
    TRegistro::DataModule<TdmSaidaVolumeStatus>();
    TRegistro::DataModule<TdmSaidaStatus>();
    TRegistro::DataModule<TdmErroExcecao>();
    TRegistro::DataModule<TdmSaidaVolumeErro>();
    TRegistro::DataModule<TdmSaidaIndicadores>();
    TRegistro::DataModule<TdmSaidaProcessamento>();
    TRegistro::DataModule<TdmSaidaExpedicao>();
    TRegistro::DataModule<TdmSaidaAcompanhamento>();
    TRegistro::DataModule<TdmSaidaFolhas>();
    TRegistro::DataModule<TdmSaidaVolumeExtra>();
    TRegistro::DataModule<TdmSaidaConferencia>();
    TRegistro::DataModule<TdmSaidaSeparacao>();
    TRegistro::DataModule<TdmCargaAcompanhamento>();
    // Each class registered here has its header included above, so a window added to the subsystem
    // needs both its include and its line in this group.
    TRegistro::Janela<TfrmErroExcecaoCadastrar>();
    TRegistro::Janela<TfrmCaixaTipoCadastrar>();
    TRegistro::Janela<TfrmCaixaMotivoRetiradaCadastrar>();
    // The load window has no menu item: the load status report opens it on a load.
    TRegistro::Janela<TfrmCargaCadastrar>();

    // The client window's tab "Saídas" lists the client's orders, their volumes and lots.
    TFrmCliente::DefinirFontesSaidas({&TSaida::ListarSaidasCliente, &TSaida::ListarSaidasVolumesCliente,
                                      &TSaida::ListarSaidasProdutoCliente});
}
