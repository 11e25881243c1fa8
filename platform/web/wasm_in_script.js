// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The WebAssembly is inside the script: it is compiled from there, without the
// fetch of a data: address that the page's policy forbids.
Module['instantiateWasm'] = function (imports, receiveInstance) {
  WebAssembly.instantiate(tryParseAsDataURI(wasmBinaryFile), imports).then(function (output) {
    receiveInstance(output.instance);
  }, function (error) {
    console.error(document.title + ' could not start: ' + error);
  });
  return {};
};
