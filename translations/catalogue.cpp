// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues of this library are resources; a library needs one source.
