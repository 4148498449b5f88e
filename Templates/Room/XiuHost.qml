import TaiXiu

HostArea { side: "Xiu" }
