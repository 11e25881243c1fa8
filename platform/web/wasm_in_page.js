// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The WebAssembly is in the page, compressed with gzip, as text in a
// template of its own (packaging/web/make_page.py): the script's parser never
// reads it, and it is unpacked as it streams into the compiler, from file://
// too, with no fetch for the page's policy to forbid. The template goes once
// it has been read. The sheet's words come the same way.
// A page whose document already shows what the program starts with (the
// template's data-after-first-frame) lets the browser draw that first.

// The bytes of make_page.py's seven_bit_text: a character below U+0080 is a
// group of 7 bits; from U+00C0 on, one of the escaped groups (NUL, CR, & and
// <, in make_page.py's order) alone, then with the group after it. The last
// bits that make no whole byte are the encoder's filling.
function wasmInPageBytes(text) {
  var escaped = [0, 13, 38, 60];
  var bytes = new Uint8Array(Math.ceil(text.length * 14 / 8));
  var length = 0, bits = 0, count = 0;
  var put = function (group) {
    bits = (bits << 7) | group;
    count += 7;
    if (count >= 8) {
      count -= 8;
      bytes[length++] = bits >> count;
      bits &= (1 << count) - 1;
    }
  };
  for (var i = 0; i < text.length; ++i) {
    var code = text.charCodeAt(i);
    if (code < 0x80) {
      put(code);
    } else if ((code -= 0xc0) < escaped.length) {
      put(escaped[code]);
    } else {
      code -= escaped.length;
      put(escaped[code >> 7]);
      put(code & 127);
    }
  }
  return bytes.subarray(0, length);
}

// The file packed into the template with that id, unpacked as it streams;
// the template goes.
function unpackedInPage(id) {
  var template = document.getElementById(id);
  var bytes = wasmInPageBytes(template.content.textContent);
  template.remove();
  return new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
}

Module['instantiateWasm'] = function (imports, receiveInstance) {
  var template = document.getElementById('wasm-module');
  var compile = function () {
    var response = new Response(unpackedInPage('wasm-module'), {headers: {'Content-Type': 'application/wasm'}});
    WebAssembly.instantiateStreaming(response, imports).then(function (output) {
      receiveInstance(output.instance);
    }, function (error) {
      console.error(document.title + ' could not start: ' + error);
    });
  };
  if (template.hasAttribute('data-after-first-frame')) {
    requestAnimationFrame(function () { setTimeout(compile, 0); });
  } else {
    compile();
  }
  return {};
};
