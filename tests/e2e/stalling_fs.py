# SPDX-License-Identifier: GPL-3.0-or-later
"""A pass-through FUSE file system that stops answering while a file exists: as a network mount or sshfs does
when its server goes quiet. Every call waits, in the file system's own threads, until the file is gone.

Usage: stalling_fs.py SOURCE MOUNTPOINT STALL-FILE   (stays in the foreground until unmounted)"""
import errno
import os
import sys
import time

sys.path.append("/usr/lib/python3/dist-packages")  # Debian's python3-fusepy, also under another Python
import fusepy  # noqa: E402


class Stalling(fusepy.Operations):
    def __init__(self, root, stall):
        self.root = root
        self.stall = stall

    def _path(self, path):
        self._wait()
        return os.path.join(self.root, path.lstrip("/"))

    def _wait(self):
        while os.path.exists(self.stall):
            time.sleep(0.05)

    def getattr(self, path, fh=None):
        try:
            st = os.lstat(self._path(path))
        except OSError as e:
            raise fusepy.FuseOSError(e.errno)
        keys = ("st_mode", "st_nlink", "st_uid", "st_gid", "st_size", "st_atime", "st_mtime", "st_ctime")
        return {k: getattr(st, k) for k in keys}

    def readdir(self, path, fh):
        return [".", ".."] + os.listdir(self._path(path))

    def readlink(self, path):
        return os.readlink(self._path(path))

    def open(self, path, flags):
        try:
            return os.open(self._path(path), flags)
        except OSError as e:
            raise fusepy.FuseOSError(e.errno)

    def read(self, path, size, offset, fh):
        self._wait()
        return os.pread(fh, size, offset)

    def release(self, path, fh):
        os.close(fh)
        return 0

    def statfs(self, path):
        raise fusepy.FuseOSError(errno.ENOSYS)


if __name__ == "__main__":
    fusepy.FUSE(Stalling(sys.argv[1], sys.argv[3]), sys.argv[2], foreground=True)
