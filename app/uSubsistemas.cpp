/*
 * Runs the registration functions of the frame and four subsystems in turn, without checking any
 * result.
 */
#include "app/uSubsistemas.h"

#include "frame/uAdministracao.h"
#include "masterdata/uCadastros.h"
#include "outbound/uSaidas.h"
#include "reports/uRelatorios.h"
#include "stock/uEstoque.h"

void RegistrarSubsistemas()
{
    RegistrarAdministracao();
    RegistrarCadastros();
    RegistrarEstoque();
    RegistrarSaidas();
    RegistrarRelatorios();
}
