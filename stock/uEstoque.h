// The windows and data modules of the stock, receipts and replenishment subsystem, made known to the frame in
// one place.
#pragma once

void RegistrarEstoque();
